/*
 * Checks the text form, the casting and the type names of values whose type is known only at run
 * time. Missing values turn into the word "null", casts accept only matching types, and type names
 * lose their namespace. The expected texts are exact, since code may print them in logs and error
 * messages.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Vector2.h"
#include "framework/ObjectExtension.h"
#include "framework/WorldEnum.h"

namespace zefo {
namespace {

using namespace ObjectExtension;

struct Record {
    int id = 0;
};

TEST(ObjectExtensionTest, ToStringSafeOfNullIsNull) {
    const Record* noRecord = nullptr;
    EXPECT_EQ(ToStringSafe(std::any()), "null");
    EXPECT_EQ(ToStringSafe(static_cast<const char*>(nullptr)), "null");
    EXPECT_EQ(ToStringSafe(static_cast<const std::string*>(nullptr)), "null");
    EXPECT_EQ(ToStringSafe(std::optional<std::int64_t>()), "null");
    EXPECT_EQ(ToStringSafe(ConfigDict()), "null");
    // A box holding a null pointer is not an empty box. It has a type, so the result is that
    // type's full name in angle brackets and not "null".
    EXPECT_EQ(ToStringSafe(std::any(noRecord)), "<zefo::(anonymous namespace)::Record const*>");
}

TEST(ObjectExtensionTest, ToStringSafeOfValues) {
    const std::string text = "Forward";
    struct Case {
        std::string actual;
        const char* expected;
    };
    // The shifted value, 1099511627776, needs more than 32 bits and shows that nothing is cut off
    // on the way. Vector2 has no text form here, so its type name stands in for the value.
    const Case cases[] = {
        {ToStringSafe(text), "Forward"},
        {ToStringSafe(&text), "Forward"},
        {ToStringSafe(std::any(text)), "Forward"},
        {ToStringSafe(std::any(std::int32_t{-3})), "-3"},
        {ToStringSafe(std::any(std::int64_t{1} << 40)), "1099511627776"},
        {ToStringSafe(std::any(2.5f)), "2.5"},
        {ToStringSafe(std::any(0.1)), "0.1"},
        {ToStringSafe(std::any(true)), "true"},
        {ToStringSafe(std::optional<std::int64_t>(12)), "12"},
        {ToStringSafe(WorldEnum::World4), "World4"},
        {ToStringSafe(ConfigDict("text")), "text"},
        {ToStringSafe(std::any(ConfigDict::parse(R"({"r": 1, "g": 0.5})"))), R"({"r":1,"g":0.5})"},
        {ToStringSafe(std::any(engine::Vector2{1, 2})), "<engine::Vector2>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(ObjectExtensionTest, CastKeepsNullForPointersAndRefusesOtherKinds) {
    Record record{3};
    EXPECT_EQ(Cast<int>(std::any(5)), 5);
    EXPECT_EQ(Cast<Record*>(std::any(&record)), &record);
    EXPECT_EQ(Cast<const Record*>(std::any(&record)), &record);
    EXPECT_EQ(Cast<Record*>(std::any()), nullptr);

    EXPECT_THROW(Cast<int>(std::any()), TypeMismatchException);
    // Const may be added by a cast, as above, but not taken away.
    EXPECT_THROW(Cast<Record*>(std::any(static_cast<const Record*>(&record))),
                 TypeMismatchException);
    try {
        // The value 5 would fit, yet the cast compares types and not values, so a 64-bit integer
        // is refused as a 32-bit one.
        Cast<std::int32_t>(std::any(std::int64_t{5}));
        FAIL() << "expected TypeMismatchException";
    } catch (const TypeMismatchException& error) {
        EXPECT_STREQ(error.what(), "value of kind (long) cannot be cast to (int)");
    }
}

template <class T>
struct Box {};

TEST(ObjectExtensionTest, SimpleTypeNameDropsTheQualification) {
    EXPECT_EQ(SimpleTypeName(typeid(Record)), "Record");
    EXPECT_EQ(SimpleTypeName(typeid(WorldEnum)), "WorldEnum");
    // Only the outer name is shortened. The argument keeps its "engine::", so cutting at the last
    // "::" of the whole text would give the wrong result here.
    EXPECT_EQ(SimpleTypeName(typeid(Box<engine::Vector2>)), "Box<engine::Vector2>");
    EXPECT_EQ(SimpleTypeName(typeid(int)), "int");
}

}  // namespace
}  // namespace zefo
