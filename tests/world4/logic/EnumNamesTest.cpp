/*
 * Pins the names and numbers of the game's enums, and how the lookup helpers treat input that
 * matches no member. The tables are checked through ParseEnum and EnumName, which throw on a miss,
 * while TryParseEnum and TryEnumName return an empty optional. Streaming an enum is more lenient
 * again and falls back to the number. A name or number changed in an enum has to be changed in its
 * table here too.
 */
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/GameException.h"
#include "framework/NotProcessedEnumTypeException.h"
#include "world4/logic/ActionEnum.h"
#include "world4/logic/ErrorTypeEnum.h"
#include "world4/logic/GameState.h"
#include "world4/logic/ProcedureNameEnum.h"
#include "world4/logic/RobotAnimationEnum.h"
#include "world4/logic/RobotAnimationW4Enum.h"
#include "world4/logic/RobotHeadingEnum.h"

namespace zefo {
namespace {

using NameTable = std::vector<std::pair<std::string, int>>;

// Every member, by name and number, both ways, and no member beyond the table.
template <typename E>
void ExpectMembers(const NameTable& table) {
    SCOPED_TRACE(std::string(EnumNames<E>::TYPE_NAME));
    // The loop visits only what the table lists, so a member added to the enum alone shows up
    // here, as a size mismatch.
    EXPECT_EQ(EnumNames<E>::NAMES.size(), table.size());
    for (const auto& [name, number] : table) {
        SCOPED_TRACE(name);
        // An unknown name makes ParseEnum throw, which ends the whole test instead of going on to
        // the next row. For Jump the two checks are Jump to 1 and 1 back to Jump.
        EXPECT_EQ(static_cast<int>(ParseEnum<E>(name)), number);
        EXPECT_EQ(EnumName(static_cast<E>(number)), name);
    }
}

TEST(EnumNamesTest, MembersHaveTheirNumbersAndNames) {
    ExpectMembers<ActionEnum>({{"Forward", 0},
                               {"Jump", 1},
                               {"RotateLeft", 2},
                               {"RotateRight", 3},
                               {"Sticker", 4},
                               {"SetPenWidth", 5},
                               {"SetPenColor", 6},
                               {"SetStamp", 7},
                               {"SetFill", 8},
                               {"Procedure", 9},
                               {"RobotDrag", 10}});
    ExpectMembers<RobotHeadingEnum>({{"North", 0}, {"East", 1}, {"South", 2}, {"West", 3}});
    ExpectMembers<ProcedureNameEnum>({{"Main", 0}, {"Proc1", 1}, {"Proc2", 2}, {"Proc3", 3}});
    ExpectMembers<GameState>({{"OnIdle", 0}, {"Moving", 1}, {"Error", 2}, {"Sleeping", 3}});
    ExpectMembers<ErrorTypeEnum>({{"IncorrectNextCommand", 0}});
    ExpectMembers<RobotAnimationEnum>({{"onIdleDown", 0},
                                       {"onIdleLeft", 1},
                                       {"onIdleRight", 2},
                                       {"onIdleUp", 3},
                                       {"onIdleFunny", 4},
                                       {"move", 5},
                                       {"showingOnTask", 6},
                                       {"happy", 7},
                                       {"sad", 8},
                                       {"sleep", 9},
                                       {"createCoulisse", 10},
                                       {"waitOnSubprogram", 11},
                                       {"rotateCoulisse", 12},
                                       {"setCoulisse", 13}});
    ExpectMembers<RobotAnimationW4Enum>({{"stamp", 0}, {"sticker", 1}, {"dragged", 2}});
}

TEST(EnumNamesTest, OnlyExactNamesParse) {
    // Wrong case, a space on either side, empty text, the number of Procedure as digits, and a
    // member of another enum: none of them may be bent into a match.
    for (const std::string text : {"forward", "FORWARD", " Forward", "Forward ", "", "9", "Main"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TryParseEnum<ActionEnum>(text).has_value());
    }
    EXPECT_EQ(TryParseEnum<ActionEnum>("SetFill"), ActionEnum::SetFill);
    // The robot's own animation names differ from the action names only by case.
    EXPECT_FALSE(TryParseEnum<RobotAnimationW4Enum>("Sticker").has_value());
}

TEST(EnumNamesTest, UnknownNameThrowsWithTheTextAndTheType) {
    try {
        ParseEnum<ProcedureNameEnum>("Proc4");
        // Reached only when nothing was thrown; without it a lookup that quietly succeeded would
        // pass.
        FAIL() << "no exception";
    } catch (const GameException& e) {
        EXPECT_STREQ(e.what(),
                     "text (Proc4) is not a member name of enum (zefo::ProcedureNameEnum)");
    }
}

TEST(EnumNamesTest, NumberWithoutMemberHasNoName) {
    // One past RobotDrag, the last member, which is 10.
    const auto outside = static_cast<ActionEnum>(11);
    EXPECT_FALSE(TryEnumName(outside).has_value());
    EXPECT_FALSE(TryEnumName(static_cast<ActionEnum>(-1)).has_value());
    try {
        EnumName(outside);
        FAIL() << "no exception";
    } catch (const NotProcessedEnumTypeException& e) {
        EXPECT_STREQ(e.what(), "unknown enum (zefo::ActionEnum) value: (11)");
    }
}

TEST(EnumNamesTest, StreamsWriteTheMemberName) {
    std::ostringstream out;
    // 7 lies past Sleeping, which is 3, so the operator writes the bare number where EnumName
    // would throw.
    out << GameState::Moving << ' ' << static_cast<GameState>(7);
    EXPECT_EQ(out.str(), "Moving 7");
}

}  // namespace
}  // namespace zefo
