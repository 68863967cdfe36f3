/*
 * Checks the helpers that take a typed object out of a std::any, as an event's receiver has to do
 * with its sender. They answer with a pointer, and with null when the box is empty or holds
 * another type, so a caller can test the result instead of catching an exception.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "framework/ObjectCommand.h"

namespace zefo {
namespace {

struct Sender {
    virtual ~Sender() = default;
    int id = 0;
};
struct ButtonSender final : Sender {};
struct OtherSender final : Sender {};

TEST(ObjectCommandTest, ObjectAsReadsValuesAndPointers) {
    const std::any boxed = std::string("Forward");
    ASSERT_NE(ObjectAs<std::string>(boxed), nullptr);
    EXPECT_EQ(*ObjectAs<std::string>(boxed), "Forward");
    EXPECT_EQ(ObjectAs<int>(boxed), nullptr);

    ButtonSender button;
    button.id = 4;
    const std::any mutablePointer = &button;
    // A std::any remembers the exact static type, so a pointer to const is a different content
    // from a plain pointer. ObjectAs accepts both, while ObjectPointerAs takes only the plain one
    // and so does not drop the const.
    const std::any constPointer = static_cast<const ButtonSender*>(&button);
    EXPECT_EQ(ObjectAs<ButtonSender>(mutablePointer), &button);
    EXPECT_EQ(ObjectAs<ButtonSender>(constPointer), &button);
    EXPECT_EQ(ObjectPointerAs<ButtonSender>(mutablePointer), &button);
    EXPECT_EQ(ObjectPointerAs<ButtonSender>(constPointer), nullptr);

    const std::any nullPointer = static_cast<ButtonSender*>(nullptr);
    EXPECT_EQ(ObjectAs<ButtonSender>(nullPointer), nullptr);
    EXPECT_EQ(ObjectAs<ButtonSender>(std::any()), nullptr);
    EXPECT_EQ(ObjectAs<engine::Color>(std::any()), nullptr);
}

TEST(ObjectCommandTest, ObjectDynamicAsFollowsTheClassOfASenderBoxedAsItsBase) {
    ButtonSender button;
    OtherSender other;
    // The box now holds a Sender*, and a lookup for ButtonSender* alone would miss it. The second
    // template argument names the base to look for before the real class is checked.
    const std::any asBase = static_cast<Sender*>(&button);
    const std::any otherAsBase = static_cast<Sender*>(&other);
    EXPECT_EQ((ObjectDynamicAs<ButtonSender, Sender>(asBase)), &button);
    EXPECT_EQ((ObjectDynamicAs<ButtonSender, Sender>(otherAsBase)), nullptr);
    EXPECT_EQ((ObjectDynamicAs<ButtonSender, Sender>(std::any(&button))), &button);
    EXPECT_EQ((ObjectDynamicAs<ButtonSender, Sender>(std::any(3))), nullptr);
    EXPECT_EQ((ObjectDynamicAs<ButtonSender, Sender>(std::any())), nullptr);
}

}  // namespace
}  // namespace zefo
