/*
 * Checks the enum names and numbers that files rely on, in both directions. Names must match
 * exactly, so a change of spelling or case in an enum breaks reading. A value without a name is
 * written as its number, which the error message then shows.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/EnumText.h"
#include "framework/InteractionSource.h"
#include "framework/SceneMode.h"
#include "framework/WorldEnum.h"

namespace zefo {
namespace {

// Takes each pair both ways, so a name that is written but not read back fails too.
template <class E>
void ExpectNamesRoundTrip(std::initializer_list<std::pair<E, const char*>> expected) {
    for (const auto& [value, name] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ToString(value), name);
        EXPECT_EQ(EnumFromString<E>(name), value);
    }
}

TEST(EnumTextTest, NamesAndValuesAsWrittenInFiles) {
    ExpectNamesRoundTrip<SceneMode>({{SceneMode::NoneDefinied, "NoneDefinied"},
                                     {SceneMode::Admin, "Admin"},
                                     {SceneMode::Play, "Play"},
                                     {SceneMode::Menu, "Menu"}});
    ExpectNamesRoundTrip<WorldEnum>(
        {{WorldEnum::NoneDefinied, "NoneDefinied"}, {WorldEnum::World4, "World4"}});
    ExpectNamesRoundTrip<InteractionSource>({{InteractionSource::PRIMARY, "PRIMARY"},
                                             {InteractionSource::SECONDARY, "SECONDARY"},
                                             {InteractionSource::WHEELUP, "WHEELUP"},
                                             {InteractionSource::WHEELDOWN, "WHEELDOWN"}});
    // The numbers are pinned as well, so reordering the members would fail here.
    EXPECT_EQ(static_cast<int>(SceneMode::Menu), 3);
    EXPECT_EQ(static_cast<int>(WorldEnum::World4), 1);
    EXPECT_EQ(static_cast<int>(InteractionSource::WHEELDOWN), 3);
}

TEST(EnumTextTest, UnknownTextsAreRefused) {
    // "NoneDefined" is refused because the accepted spelling is "NoneDefinied", and "1" because a
    // member's number is not its name.
    for (const char* text : {"", "world4", "WORLD4", "World4 ", "NoneDefined", "1"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(WorldEnumFromString(text), std::nullopt);
    }
    EXPECT_EQ(SceneModeFromString("play"), std::nullopt);
    EXPECT_EQ(InteractionSourceFromString("Primary"), std::nullopt);
}

TEST(EnumTextTest, ValueOutsideTheMembersGivesItsNumberAndANotProcessedMessage) {
    // 9 is beyond the last member, Menu, which is 3.
    const auto stray = static_cast<SceneMode>(9);
    EXPECT_EQ(ToString(stray), "9");
    EXPECT_STREQ(NotProcessedEnum(stray).what(), "unknown enum (zefo::SceneMode) value: (9)");
    EXPECT_STREQ(NotProcessedEnum(WorldEnum::World4).what(),
                 "unknown enum (zefo::WorldEnum) value: (World4)");
}

}  // namespace
}  // namespace zefo
