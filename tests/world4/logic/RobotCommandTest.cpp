/*
 * Checks the commands given to the robot: how random colors are drawn, what the constructors store
 * and how the classes are told apart. Random colors come from the one process-wide RandomSource,
 * so the fixture seeds it before each test, and tests that need a certain sequence seed it again
 * right before drawing. Colors are fixed when a command is built, which makes the order of seeding
 * and construction matter.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "world4/logic/ActionSetFillPlannedCommand.h"
#include "world4/logic/ActionSetPenColorPlannedCommand.h"
#include "world4/logic/CommandCast.h"
#include "world4/logic/DragRobotCommand.h"
#include "world4/logic/ErrorRobotCommand.h"
#include "world4/logic/HistoryUndoRobotCommand.h"
#include "world4/logic/MoveRobotCommand.h"
#include "world4/logic/RandomSource.h"
#include "world4/logic/RotateRobotCommand.h"
#include "world4/logic/SetFillRobotCommand.h"
#include "world4/logic/SetPenColorRobotCommand.h"
#include "world4/logic/SetPenWidthRobotCommand.h"
#include "world4/logic/SetPositionRobotCommand.h"
#include "world4/logic/SetStampRobotCommand.h"
#include "world4/logic/StickerRobotCommand.h"

namespace zefo {

// A declaration is enough, since the tests handle only pointers to this type.
class TileHandlerW4;

namespace {

// The argument must be from 0 to 3, as there are four slots. The array is static, so the same
// number gives the same address in every call and different numbers give different ones.
TileHandlerW4* FakeTile(int n) {
    // Only the address is stored and compared; the object is never reached.
    static int storage[4];
    return reinterpret_cast<TileHandlerW4*>(&storage[n]);
}

// Seeds the process source for one test and leaves it freshly seeded from the device afterwards,
// so no other test depends on the order tests run in.
class RobotCommandTest : public testing::Test {
protected:
    void SetUp() override { RandomSource::Process().Seed(20240611); }
    void TearDown() override { RandomSource::Process().SeedFromDevice(); }
};

TEST_F(RobotCommandTest, RandomColorHasChannelsInRangeAndAlphaOne) {
    for (int i = 0; i < 2000; ++i) {
        const engine::Color c = RobotCommand::GetRandomColor();
        ASSERT_EQ(c.a, 1.0f);
        for (const float channel : {c.r, c.g, c.b}) {
            ASSERT_GE(channel, 0.0f);
            ASSERT_LE(channel, 1.0f);
        }
    }
}

TEST_F(RobotCommandTest, RandomColorDrawsRedGreenBlueInOrder) {
    // A separate source with the same seed predicts the draws without using up any from the
    // process source.
    RandomSource twin(77);
    RandomSource::Process().Seed(77);
    // The draws are separate statements because C++ does not fix the order in which function
    // arguments are evaluated. Drawn inside the Color call, they could land in the wrong channels.
    const float r = twin.NextUnitClosed();
    const float g = twin.NextUnitClosed();
    const float b = twin.NextUnitClosed();
    EXPECT_EQ(RobotCommand::GetRandomColor(), engine::Color(r, g, b, 1.0f));
}

// The seeds belong to the present generator and its conversion to float. If either changes, new
// seeds have to be searched for.
TEST_F(RobotCommandTest, RandomColorReachesBothEndsOfTheRange) {
    // Seeds found by search whose first draw is exactly one end of [0, 1].
    RandomSource::Process().Seed(56816690);
    EXPECT_EQ(RobotCommand::GetRandomColor().r, 0.0f);
    RandomSource::Process().Seed(40838795);
    EXPECT_EQ(RobotCommand::GetRandomColor().r, 1.0f);
}

TEST_F(RobotCommandTest, ColorCommandsDrawAFreshColorOnlyWhenRandom) {
    const engine::Color planned{0.25f, 0.5f, 0.75f};
    struct Case {
        std::string name;
        std::function<engine::Color(engine::Color, bool)> make;
    };
    const Case cases[] = {
        {"pen",
         [](engine::Color c, bool random) { return SetPenColorRobotCommand(c, random).Color(); }},
        {"fill",
         [](engine::Color c, bool random) { return SetFillRobotCommand(c, random).Color(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ActionSetPenColorPlannedCommand fixed(ActionEnum::SetPenColor, planned, false);
        // Built twice from the same plan, the command keeps the planned color both times.
        EXPECT_EQ(c.make(fixed.Color(), fixed.RandomColor()), planned);
        EXPECT_EQ(c.make(fixed.Color(), fixed.RandomColor()), planned);

        const ActionSetFillPlannedCommand random(ActionEnum::SetFill, planned, true);
        // The plan stores only the wish for a random color, and each command built from it draws
        // its own. One plan executed twice therefore gives two colors, neither of them the planned
        // one.
        const engine::Color first = c.make(random.Color(), random.RandomColor());
        const engine::Color second = c.make(random.Color(), random.RandomColor());
        EXPECT_NE(first, second);
        EXPECT_NE(first, planned);
        EXPECT_EQ(first.a, 1.0f);
        EXPECT_EQ(second.a, 1.0f);
    }
}

TEST_F(RobotCommandTest, SameSeedGivesSameRandomColors) {
    RandomSource::Process().Seed(5);
    // The empty color is a mere placeholder, as the flag makes the constructor draw. Both colors
    // are read only after the second seeding and still agree, so the draw happens in the
    // constructor and not in Color().
    const SetPenColorRobotCommand a({}, true);
    RandomSource::Process().Seed(5);
    const SetPenColorRobotCommand b({}, true);
    EXPECT_EQ(a.Color(), b.Color());
}

TEST_F(RobotCommandTest, MoveKeepsItsTilesApart) {
    // Two different tiles are passed so that swapping start and end would show.
    const MoveRobotCommand move(ActionEnum::Jump, FakeTile(0), FakeTile(1), RobotHeadingEnum::West);
    EXPECT_EQ(move.Action(), ActionEnum::Jump);
    EXPECT_EQ(move.StartTile(), FakeTile(0));
    EXPECT_EQ(move.EndTile(), FakeTile(1));
    EXPECT_EQ(move.Heading(), RobotHeadingEnum::West);
    EXPECT_EQ(move.ToString(), "[MoveRobotCommand]: Jump West");
}

TEST_F(RobotCommandTest, KindsAreToldApartByClass) {
    // The order is fixed by the code below: the texts are matched by index, and the class checks
    // and casts name positions such as 5 for the drag and 6 for the set position command.
    const std::shared_ptr<RobotCommand> commands[] = {
        std::make_shared<HistoryUndoRobotCommand>(),
        std::make_shared<RotateRobotCommand>(RobotHeadingEnum::South),
        std::make_shared<StickerRobotCommand>(),
        std::make_shared<SetPenWidthRobotCommand>(4),
        std::make_shared<SetStampRobotCommand>(3),
        std::make_shared<DragRobotCommand>(FakeTile(3)),
        std::make_shared<SetPositionRobotCommand>(FakeTile(2)),
        std::make_shared<ErrorRobotCommand>(),
    };
    const std::string texts[] = {
        "[HistoryUndoRobotCommand]",    "[RotateRobotCommand]: South", "[StickerRobotCommand]",
        "[SetPenWidthRobotCommand]: 4", "[SetStampRobotCommand]: 3",   "[DragRobotCommand]",
        "[SetPositionRobotCommand]",    "[ErrorRobotCommand]",
    };
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(commands[i]->ToString(), texts[i]);
        // Drag and set position commands both carry a tile, so the class is what separates them;
        // neither may pass for the other.
        EXPECT_EQ(Is<DragRobotCommand>(commands[i]), i == 5);
        EXPECT_EQ(Is<SetPositionRobotCommand>(commands[i]), i == 6);
        EXPECT_EQ(Is<HistoryUndoRobotCommand>(commands[i]), i == 0);
    }
    // The casts go by position, and each value read back is the one given to the constructor
    // above.
    EXPECT_EQ(As<RotateRobotCommand>(commands[1])->Heading(), RobotHeadingEnum::South);
    EXPECT_EQ(As<SetPenWidthRobotCommand>(commands[3])->Width(), 4);
    EXPECT_EQ(As<SetStampRobotCommand>(commands[4])->SpriteRefNumber(), 3);
    EXPECT_EQ(As<DragRobotCommand>(commands[5])->Tile(), FakeTile(3));
    EXPECT_EQ(As<SetPositionRobotCommand>(commands[6])->Tile(), FakeTile(2));
}

}  // namespace
}  // namespace zefo
