/*
 * Runs small robot programs on grids built in code and checks the logic that plans, executes and
 * undoes them. A test builds a field, plans actions, then draws commands one at a time or runs to
 * the end, and compares the raised events, the command history and the counts. Each planned action
 * is followed by an undo marker, and those markers are what undo and trimming go by. Only the
 * logic is stepped, so the displayed robot need not follow.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/world4/play/PlayFieldTestSupport.h"
#include "world4/drawing/LineDrawingHandlerW4.h"
#include "world4/logic/CommandCast.h"
#include "world4/logic/HistoryUndoRobotCommand.h"
#include "world4/logic/MoveRobotCommand.h"
#include "world4/logic/RotateRobotCommand.h"
#include "world4/logic/StickerRobotCommand.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::ElementsAre;

// ADD is raised for a command handed out for execution. A step that can't be done raises ERROR and
// then INCORRECT, in that order.
const char* const ADD = "On-add-next-command-for-execute";
const char* const ERROR = "Error-feedback";
const char* const INCORRECT = "On-incorrect-next-command-for-execute";

// A procedure record of the task file holding these actions in one container each.
ConfigDict ProcedureRecordOf(const std::string& name, const std::vector<std::string>& actions) {
    ConfigDict containers = ConfigDict::array();
    for (const std::string& action : actions) {
        ConfigDict command{{"action-type", action}, {"icon-reference", "icon"}};
        if (action == "Procedure") {
            command["procedure-name"] = "Proc2";
        }
        // Each container is an array of its own, even with one command in it, so the record has
        // the nesting of containers within a procedure.
        containers.push_back(ConfigDict::array({command}));
    }
    return ConfigDict{{"procedure-name", name}, {"is-available", true}, {"containers", containers}};
}

// The kinds of the history, M move, R turn, S sticker, U marker.
std::string Kinds(const std::vector<std::shared_ptr<RobotCommand>>& history) {
    std::string kinds;
    for (const auto& command : history) {
        // A command of no known kind becomes a question mark, so it shows up in the compared
        // string instead of being dropped.
        kinds += Is<MoveRobotCommand>(command)          ? 'M'
                 : Is<RotateRobotCommand>(command)      ? 'R'
                 : Is<StickerRobotCommand>(command)     ? 'S'
                 : Is<HistoryUndoRobotCommand>(command) ? 'U'
                                                        : '?';
    }
    return kinds;
}

using LogicTest = PlayFieldTest;

TEST_F(LogicTest, AStepOffTheGridOrIntoAGapFailsAndChangesNothing) {
    struct Case {
        const char* name;
        RobotHeadingEnum heading;
    };
    // The robot stands on the top row at (0, 1); the tile east of it, (0, 2), is missing.
    for (const Case& c : {Case{"off the top row", RobotHeadingEnum::North},
                          Case{"into the gap", RobotHeadingEnum::East}}) {
        SCOPED_TRACE(c.name);
        GameConfigW4::INSTANCE().SetRobotHeading(c.heading);
        BuildField(2, 4, {0, 1}, {{0, 2}});
        // Drops what building the field raised, so that only the events of the step are compared.
        events.seen.clear();
        Act(ActionEnum::Forward);
        TileHandlerW4* before = logic->LastVisitedTile();

        // Null alone doesn't tell a failed step from the end of the program, which also gives
        // null. The events do: a normal end raises no error.
        EXPECT_EQ(logic->GetNextCommandOrNull(), nullptr);
        EXPECT_THAT(events.Names(), ElementsAre(ERROR, INCORRECT));
        EXPECT_EQ(events.seen[1].select,
                  SetSelectStruct(std::nullopt, ProcedureNameEnum::Main, ActionEnum::Forward));
        EXPECT_EQ(logic->LastVisitedTile(), before);
        EXPECT_TRUE(logic->GetRobotCommandsHisotry(false).empty());
        EXPECT_EQ(logic->GetCountOfUnexecutedCommands(), 1) << "the cursor stays on the step";
    }
}

TEST_F(LogicTest, AFillNeedsTheRobotBackOnTheFirstPointOfAnUnfilledLineAndNoOpenPin) {
    using A = ActionEnum;
    // Four steps with three right turns between them walk around one tile square and end on the
    // starting tile, facing a different way than at the start.
    const std::vector<A> square{A::Forward, A::RotateRight, A::Forward, A::RotateRight,
                                A::Forward, A::RotateRight, A::Forward};
    struct Case {
        const char* name;
        std::vector<A> before;
        int fills;
        bool lastFillAllowed;
    };
    const std::vector<Case> cases{
        {"back on the first point", square, 1, true},
        {"a second fill of the same line", square, 2, false},
        {"away from the first point", {A::Forward, A::RotateRight, A::Forward}, 1, false},
        {"no line yet", {}, 1, false},
        {"during an open oblique line", {A::Sticker, A::Forward, A::Jump}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildField(3, 3, {0, 0});
        for (A action : c.before) {
            Act(action);
        }
        RunToEnd();
        // The preparing program must run without an error, otherwise a refusal further down could
        // come from it and not from the fill.
        ASSERT_THAT(events.Names(), ::testing::Not(::testing::Contains(ERROR)));
        // An odd number of stickers means an oblique line is still open, and then a fill can't be
        // planned. The fill is planned below all the same, so the run has to refuse it too.
        EXPECT_EQ(logic->CanAddActionToPlan(A::SetFill), logic->AllStickerCount() % 2 == 0);
        for (int k = 0; k < c.fills; ++k) {
            ActFill();
        }
        events.seen.clear();
        RunToEnd();
        // Only the last event counts: with two fills the first succeeds and the second is the one
        // that fails.
        const bool failed = !events.seen.empty() && events.seen.back().name == INCORRECT;
        EXPECT_EQ(failed, !c.lastFillAllowed);
        if (failed) {
            EXPECT_EQ(events.seen.back().select->actualAction, A::SetFill);
        }
        const LineDrawingHandlerW4* line = DrawingManagerW4Play::INSTANCE().GetLastLineDrawing();
        // A filling is expected in the first case and in the one with two fills, where the refused
        // second fill leaves the first in place. The names are compared as pointers, which works
        // because c refers to an element of the same vector.
        EXPECT_EQ(line != nullptr && line->HasFilling(), c.name == cases[0].name || c.fills == 2);
    }
}

TEST_F(LogicTest, ACallIsWalkedThroughAndItsEventsNameTheProcedure) {
    BuildField(3, 3, {0, 0}, {}, {ProcedureRecordOf("Proc1", {"RotateRight", "Forward"})});
    Act(ActionEnum::Forward);
    logic->AddActionProcedureToProcedure(ProcedureNameEnum::Proc1);
    // One marker for the whole call. It comes after everything the procedure does, so undo treats
    // the call as a single action.
    logic->AddHistoryUndoPlannedCommand();
    events.seen.clear();

    EXPECT_TRUE(Is<MoveRobotCommand>(logic->GetNextCommandOrNull()));
    const auto turn = As<RotateRobotCommand>(logic->GetNextCommandOrNull());
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->Heading(), RobotHeadingEnum::South);
    EXPECT_EQ(robot->Heading(), RobotHeadingEnum::East) << "the display turns the robot";
    EXPECT_TRUE(Is<MoveRobotCommand>(logic->GetNextCommandOrNull()));
    // The end of the program: null, and no event added to the three below.
    EXPECT_EQ(logic->GetNextCommandOrNull(), nullptr);

    EXPECT_THAT(events.Names(), ElementsAre(ADD, ADD, ADD));
    using P = ProcedureNameEnum;
    EXPECT_EQ(events.seen[0].select, SetSelectStruct(std::nullopt, P::Main, ActionEnum::Forward));
    EXPECT_EQ(events.seen[1].select, SetSelectStruct(P::Proc1, P::Proc1, ActionEnum::RotateRight));
    EXPECT_EQ(events.seen[2].select, SetSelectStruct(P::Proc1, P::Proc1, ActionEnum::Forward));
    // Move and marker, then the turn and move of the procedure with one marker for both.
    EXPECT_EQ(Kinds(logic->GetRobotCommandsHisotry(false)), "MURMU");
}

TEST_F(LogicTest, UndoLeavesWhatTheEarlierActionsProducedAndTheirStickers) {
    // The two third actions differ in their effect on the stickers. Undoing the turn must leave
    // the count at 1, undoing the second sticker must bring it back from 2 to 1.
    for (ActionEnum third : {ActionEnum::RotateRight, ActionEnum::Sticker}) {
        SCOPED_TRACE(EnumName(third));
        BuildField(3, 3, {0, 0});
        Act(ActionEnum::Sticker);
        Act(ActionEnum::Forward);
        Act(third);
        RunToEnd();
        // Three actions, each with its command and its marker.
        ASSERT_EQ(logic->GetRobotCommandsHisotry(false).size(), 6u);

        logic->RemoveLastFromHistory();
        EXPECT_EQ(Kinds(logic->GetRobotCommandsHisotry(false)), "SUMU");
        // An empty program already counts 1, and each planned action adds two, the command and its
        // marker. Two actions left give 5.
        EXPECT_EQ(logic->MainProcedure().CommandsCount(), 1 + 2 * 2);
        EXPECT_EQ(logic->AllStickerCount(), 1);
    }
}

TEST_F(LogicTest, UndoOfAnEmptyProgramIsRefused) {
    BuildField(1, 1, {0, 0});
    EXPECT_THROW(logic->RemoveLastFromHistory(), GameException);
    EXPECT_EQ(logic->MainProcedure().CommandsCount(), 1);
}

TEST_F(LogicTest, AfterAnErrorTheUnexecutedActionsAreCountedFromTheFailingOne) {
    // From the first of three tiles two steps succeed and the third leaves the grid. That step and
    // the two turns behind it make the 3 unexecuted actions.
    BuildField(1, 3, {0, 0});
    for (ActionEnum action : {ActionEnum::Forward, ActionEnum::Forward, ActionEnum::Forward,
                              ActionEnum::RotateLeft, ActionEnum::RotateLeft}) {
        Act(action);
    }
    RunToEnd();
    EXPECT_EQ(logic->GetCountOfUnexecutedCommands(), 3);
    // Takes the failing step off the plan as well. Left in, it would be the next command again and
    // the run could not go on.
    logic->RemoveCommandsFromEnd(3);
    EXPECT_EQ(logic->MainProcedure().CommandsCount(), 5);
    EXPECT_EQ(Kinds(logic->GetRobotCommandsHisotry(true)), "MUMU");
    Act(ActionEnum::RotateRight);
    EXPECT_TRUE(Is<RotateRobotCommand>(logic->GetNextCommandOrNull())) << "the run goes on";
}

TEST_F(LogicTest, ACallThatFailsPartWayIsTrimmedFromTheHistory) {
    // The procedure puts its sticker, reaches the second tile and fails on its second step, so it
    // has left a sticker and a move in the history without a closing marker.
    BuildField(1, 2, {0, 0}, {}, {ProcedureRecordOf("Proc1", {"Sticker", "Forward", "Forward"})});
    Act(ActionEnum::Sticker);
    logic->AddActionProcedureToProcedure(ProcedureNameEnum::Proc1);
    logic->AddHistoryUndoPlannedCommand();
    RunToEnd();
    ASSERT_EQ(events.seen.back().name, INCORRECT);
    // The first field holds Main here, while a successful command inside a call has the called
    // procedure in that place.
    EXPECT_EQ(
        events.seen.back().select,
        SetSelectStruct(ProcedureNameEnum::Main, ProcedureNameEnum::Proc1, ActionEnum::Forward))
        << "an error names the immediate caller";
    EXPECT_EQ(Kinds(logic->GetRobotCommandsHisotry(false)), "SUSM");
    EXPECT_EQ(logic->AllStickerCount(), 2);

    // Reading with true cuts the history back to the last marker and takes the sticker of the
    // unfinished call with it. It changes the state, so the untrimmed reading has to come first.
    EXPECT_EQ(Kinds(logic->GetRobotCommandsHisotry(true)), "SU");
    EXPECT_EQ(logic->AllStickerCount(), 1);
    // One sticker is left, an odd count, so the line begun in the main program is open again.
    EXPECT_TRUE(logic->IsStillDrawingObliqueLine());
}

}  // namespace
}  // namespace zefo
