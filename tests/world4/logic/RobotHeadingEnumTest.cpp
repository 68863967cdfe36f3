/*
 * Pins down how robot headings turn, step and map to idle animations. One table checks each
 * heading against its expected neighbours, grid step and idle animation, and a second test checks
 * the turns only against each other. Two more cover what lies outside the mapping: animations that
 * belong to no heading give an empty optional, while a number that is no heading makes the
 * functions throw.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/NotProcessedEnumTypeException.h"
#include "world4/logic/RobotAnimationEnum.h"
#include "world4/logic/RobotHeadingEnum.h"

namespace zefo {
namespace {

constexpr RobotHeadingEnum ALL_HEADINGS[] = {RobotHeadingEnum::North, RobotHeadingEnum::East,
                                             RobotHeadingEnum::South, RobotHeadingEnum::West};

TEST(RobotHeadingEnumTest, TurnsStepsAndIdleAnimations) {
    struct Case {
        RobotHeadingEnum heading;
        RobotHeadingEnum right;
        RobotHeadingEnum left;
        // The first number grows towards South and the second towards East: North is {-1, 0}, East
        // is {0, 1}.
        GridStep step;
        RobotAnimationEnum idle;
    };
    const Case cases[] = {
        {RobotHeadingEnum::North,
         RobotHeadingEnum::East,
         RobotHeadingEnum::West,
         {-1, 0},
         RobotAnimationEnum::onIdleUp},
        {RobotHeadingEnum::East,
         RobotHeadingEnum::South,
         RobotHeadingEnum::North,
         {0, 1},
         RobotAnimationEnum::onIdleRight},
        {RobotHeadingEnum::South,
         RobotHeadingEnum::West,
         RobotHeadingEnum::East,
         {1, 0},
         RobotAnimationEnum::onIdleDown},
        {RobotHeadingEnum::West,
         RobotHeadingEnum::North,
         RobotHeadingEnum::South,
         {0, -1},
         RobotAnimationEnum::onIdleLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.heading)));
        EXPECT_EQ(TurnRight(c.heading), c.right);
        EXPECT_EQ(TurnLeft(c.heading), c.left);
        EXPECT_EQ(StepOffset(c.heading), c.step);
        EXPECT_EQ(IdleAnimationOfHeading(c.heading), c.idle);
        // The same pair is read backwards, so the two animation mappings must stay inverse to each
        // other.
        EXPECT_EQ(HeadingOfIdleAnimation(c.idle), c.heading);
    }
}

TEST(RobotHeadingEnumTest, FourTurnsComeBackAndOppositeTurnsCancel) {
    for (const RobotHeadingEnum start : ALL_HEADINGS) {
        SCOPED_TRACE(std::string(EnumName(start)));
        EXPECT_EQ(TurnRight(TurnRight(TurnRight(TurnRight(start)))), start);
        EXPECT_EQ(TurnLeft(TurnLeft(TurnLeft(TurnLeft(start)))), start);
        EXPECT_EQ(TurnLeft(TurnRight(start)), start);
        EXPECT_EQ(TurnRight(TurnLeft(start)), start);
        // Needed because turns that returned their argument unchanged would satisfy the four
        // checks above.
        EXPECT_NE(TurnRight(TurnRight(start)), start);
    }
}

TEST(RobotHeadingEnumTest, OnlyTheFourIdlesHaveAHeading) {
    EXPECT_EQ(HeadingOfIdleAnimation(RobotAnimationEnum::onIdleFunny), std::nullopt);
    EXPECT_EQ(HeadingOfIdleAnimation(RobotAnimationEnum::move), std::nullopt);
}

TEST(RobotHeadingEnumTest, NumberThatIsNoHeadingThrows) {
    // The cast gives a value that matches no named heading, so each function must end in its error
    // path instead of returning a default.
    const auto bad = static_cast<RobotHeadingEnum>(4);
    EXPECT_THROW(TurnRight(bad), NotProcessedEnumTypeException);
    EXPECT_THROW(TurnLeft(bad), NotProcessedEnumTypeException);
    EXPECT_THROW(StepOffset(bad), NotProcessedEnumTypeException);
    EXPECT_THROW(IdleAnimationOfHeading(bad), NotProcessedEnumTypeException);
}

}  // namespace
}  // namespace zefo
