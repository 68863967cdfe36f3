/*
 * Checks the planned commands as plain data, without a field or a running game: their default and
 * given names, the parameters they carry, and how Is and As tell their classes apart. Commands are
 * built directly and read back through their accessors or through base class pointers. A tile is
 * needed only as an address, which FakeTile supplies.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "world4/logic/ActionDragRobotPlannedCommand.h"
#include "world4/logic/ActionPlannedCommand.h"
#include "world4/logic/ActionSetFillPlannedCommand.h"
#include "world4/logic/ActionSetPenColorPlannedCommand.h"
#include "world4/logic/ActionSetPenWidthPlannedCommand.h"
#include "world4/logic/ActionSetStampPlannedCommand.h"
#include "world4/logic/CommandCast.h"
#include "world4/logic/HistoryUndoPlannedCommand.h"
#include "world4/logic/ProcedurePlannedCommand.h"

namespace zefo {

class TileHandlerW4;

namespace {

TileHandlerW4* FakeTile(int n) {
    // Only the address is stored and compared; the object is never reached.
    static int storage[4];
    // The storage is static, so the same n gives the same address on every call; n must stay
    // within 0 to 3.
    return reinterpret_cast<TileHandlerW4*>(&storage[n]);
}

TEST(PlannedCommandTest, UnnamedCommandsAreNamedAfterTheirAction) {
    const engine::Color red{1, 0, 0};
    struct Case {
        // Held by the base class, so the name, action and text are read through the
        // ActionPlannedCommand interface whatever the concrete class.
        std::shared_ptr<ActionPlannedCommand> command;
        ActionEnum action;
        std::string name;
    };
    const Case cases[] = {
        {std::make_shared<ActionPlannedCommand>(ActionEnum::Sticker), ActionEnum::Sticker,
         "Sticker"},
        {std::make_shared<ActionPlannedCommand>(ActionEnum::Jump), ActionEnum::Jump, "Jump"},
        {std::make_shared<ActionDragRobotPlannedCommand>(ActionEnum::RobotDrag, nullptr),
         ActionEnum::RobotDrag, "RobotDrag"},
        {std::make_shared<ActionSetPenWidthPlannedCommand>(ActionEnum::SetPenWidth, 3),
         ActionEnum::SetPenWidth, "SetPenWidth"},
        {std::make_shared<ActionSetPenColorPlannedCommand>(ActionEnum::SetPenColor, red, false),
         ActionEnum::SetPenColor, "SetPenColor"},
        {std::make_shared<ActionSetStampPlannedCommand>(ActionEnum::SetStamp, 7),
         ActionEnum::SetStamp, "SetStamp"},
        {std::make_shared<ActionSetFillPlannedCommand>(ActionEnum::SetFill, red, true),
         ActionEnum::SetFill, "SetFill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.command->Action(), c.action);
        EXPECT_EQ(c.command->Name(), c.name);
        // The prefix stays ActionPlannedCommand for the subclasses too; only the name after it
        // varies.
        EXPECT_EQ(c.command->ToString(), "[ActionPlannedCommand]: " + c.name);
    }
}

TEST(PlannedCommandTest, GivenNameWinsEvenWhenEmpty) {
    EXPECT_EQ(ActionPlannedCommand(ActionEnum::Procedure, "Proc2").Name(), "Proc2");
    // An empty name still counts as given. Only leaving the argument out falls back to the
    // action's name, so emptiness cannot serve as the sign for no name.
    EXPECT_EQ(ActionPlannedCommand(ActionEnum::Procedure, "").ToString(),
              "[ActionPlannedCommand]: ");
    EXPECT_EQ(ActionSetStampPlannedCommand(ActionEnum::SetStamp, 2, "heart").Name(), "heart");
}

TEST(PlannedCommandTest, ParametersAreKept) {
    const engine::Color teal{0.0f, 0.5f, 0.5f};
    const ActionSetPenColorPlannedCommand pen(ActionEnum::SetPenColor, teal, true);
    EXPECT_EQ(pen.Color(), teal);
    // The pen uses true and the fill false, so an accessor or constructor that ignored the flag
    // would fail one of the two checks.
    EXPECT_TRUE(pen.RandomColor());
    const ActionSetFillPlannedCommand fill(ActionEnum::SetFill, teal, false);
    EXPECT_EQ(fill.Color(), teal);
    EXPECT_FALSE(fill.RandomColor());
    EXPECT_EQ(ActionSetPenWidthPlannedCommand(ActionEnum::SetPenWidth, 5).Width(), 5);
    EXPECT_EQ(ActionSetStampPlannedCommand(ActionEnum::SetStamp, 6).SpriteRefNumber(), 6);
    EXPECT_EQ(ActionDragRobotPlannedCommand(ActionEnum::RobotDrag, FakeTile(2)).Tile(),
              FakeTile(2));
}

TEST(PlannedCommandTest, KindsAreToldApartByClass) {
    // The static type is the common base on purpose: Is and As have to find the concrete class
    // from the object itself.
    const std::shared_ptr<PlannedCommand> width =
        std::make_shared<ActionSetPenWidthPlannedCommand>(ActionEnum::SetPenWidth, 1);
    const std::shared_ptr<PlannedCommand> undo = std::make_shared<HistoryUndoPlannedCommand>();
    const std::shared_ptr<PlannedCommand> procedure =
        std::make_shared<ProcedurePlannedCommand>(ProcedureNameEnum::Proc1);
    const std::shared_ptr<PlannedCommand> none;

    // Is accepts a base of the object's class as well as the class itself, so code that tests for
    // several kinds must ask for the more derived one first.
    EXPECT_TRUE(Is<ActionPlannedCommand>(width));
    EXPECT_TRUE(Is<ActionSetPenWidthPlannedCommand>(width));
    EXPECT_FALSE(Is<ActionSetStampPlannedCommand>(width));
    EXPECT_FALSE(Is<HistoryUndoPlannedCommand>(width));
    EXPECT_TRUE(Is<HistoryUndoPlannedCommand>(undo));
    // Undo markers and procedure entries are planned commands but not action commands, so a test
    // for ActionPlannedCommand skips both.
    EXPECT_FALSE(Is<ActionPlannedCommand>(undo));
    EXPECT_TRUE(Is<ProcedurePlannedCommand>(procedure));
    EXPECT_FALSE(Is<ActionPlannedCommand>(procedure));
    // A null pointer is of no kind, not even of the base class it is declared with.
    EXPECT_FALSE(Is<PlannedCommand>(none));

    const auto asWidth = As<ActionSetPenWidthPlannedCommand>(width);
    // Stops the test here on a failed cast, before the comparisons that rely on the result.
    ASSERT_NE(asWidth, nullptr);
    EXPECT_EQ(asWidth.get(), width.get());
    // The two owners are width and asWidth; the cast result keeps the command alive on its own.
    EXPECT_EQ(width.use_count(), 2);  // shares ownership
    // A cast to the wrong class yields null instead of throwing, so callers have to check the
    // result.
    EXPECT_EQ(As<ProcedurePlannedCommand>(width), nullptr);
    EXPECT_EQ(undo->ToString(), "[HistoryUndoPlannedCommand]");
}

}  // namespace
}  // namespace zefo
