/*
 * Checks when the robot may be dragged: only while the main program is idle, with nothing else
 * open, unfinished or failed. Each case loads a fresh session, brings the game into a moment
 * through its reach function and then tries the drag. The first test expects the state, the
 * program and the panels to stay as they were; the second expects the drag to work once such a
 * moment has passed.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world4/play/PlaySessionTest.h"
#include "world4/play/ActionSetFillButtonHandlerW4.h"

namespace zefo {
namespace {

using A = ActionEnum;

class DragRulesTest : public testing::PlaySessionTest {
protected:
    // Opens and closes the fill picker, as a child who changes their mind.
    void OpenAndCloseFillPicker() {
        // The clicks go to the button directly, without a touch. Closing must follow opening, and
        // it adds no action.
        ActionButtonHandlerW4* fill = Button(A::SetFill);
        fill->OnActionButtonClick(ActionButtonClickHandlerW4::ACTION_BUTTON);
        fill->OnActionButtonClick("close");
    }
};

// Whatever got the game into the moment, a drag is refused: the robot is not picked up, the
// program and the panels stay as they were.
TEST_F(DragRulesTest, TheRobotTakesNoDragOutsideTheIdleMainProgram) {
    struct Case {
        const char* name;
        // Runs after Load(), so it can count on a fresh session and must leave the game in the
        // moment the case names.
        std::function<void()> reach;
    };
    const Case cases[] = {
        {"writing a procedure, after the fill picker was closed",
         [this] {
             Edit(ProcedureNameEnum::Proc1);
             OpenAndCloseFillPicker();
         }},
        {"the fill picker open on the console",
         [this] {
             Button(A::SetFill)->OnActionButtonClick(ActionButtonClickHandlerW4::ACTION_BUTTON);
         }},
        {"an oblique line open",
         [this] {
             Act(A::Sticker);
             RunUntilIdle();
             OpenAndCloseFillPicker();
         }},
        {"running a stamp after a closed pair of pins",
         [this] {
             ActAll({A::Sticker, A::Forward, A::Sticker});
             ActStamp();
             // On until the second pin is stuck while the stamp still waits its turn.
             for (int frame = 0; frame < 3000 && representation->StickersCount() < 2; ++frame) {
                 // Goes on one step at a time, because running until idle would pass the moment in
                 // which the stamp is still waiting. The limit of 3000 steps turns a pin that
                 // never comes into a failed check instead of an endless loop.
                 runtime.Step();
             }
             ASSERT_EQ(representation->StickersCount(), 2);
             // Confirms that the moment was really reached; otherwise the refusal would be tested
             // in some other state.
             ASSERT_EQ(field->GetGameState(), GameState::Moving);
         }},
        {"waiting for the undo of a failed step",
         [this] {
             ActAll({A::RotateRight, A::Forward});
             RunUntilIdle();
             ASSERT_EQ(field->GetGameState(), GameState::Error);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        c.reach();
        // State, program and tile are noted before the drag, as the values that must still hold
        // after it.
        const GameState state = field->GetGameState();
        const std::vector<std::string> program = ProgramSteps(logic->MainProcedure());
        const std::string tile = RobotTile();
        EXPECT_FALSE(field->CanRobotBeDragged());
        EXPECT_FALSE(field->Robot()->IsDraggable());
        EXPECT_FALSE(DragRobotTo("Tile(2,2)")) << "the robot is not picked up";

        // A drag end that still arrives (the robot carried there) changes nothing either.
        const engine::Vector3 away = Tile("Tile(2,2)")->Position();
        // The refused drag left the robot in place, so it is carried to the other tile by hand
        // before the end event is raised.
        field->Robot()->SetPosition({away.x, away.y, 0});
        Raise("Robot-drag-end");
        EXPECT_EQ(field->GetGameState(), state);
        EXPECT_EQ(ProgramSteps(logic->MainProcedure()), program);
        ExpectPanelsShowTheProgram();
        // While the program is moving the robot, its tile may change by itself, so the place is
        // compared only in the other states.
        if (state != GameState::Moving) {
            EXPECT_EQ(RobotTile(), tile) << "back where the program has it";
        }
    }
}

// The counterpart of the test above: similar moments, but each one finished, so no leftover of the
// picker, the procedure or the pins may block the drag.
TEST_F(DragRulesTest, AfterTheMomentPassesTheRobotIsDraggedAgain) {
    struct Case {
        const char* name;
        std::function<void()> reach;
    };
    const Case cases[] = {
        {"a procedure written and left",
         [this] {
             Edit(ProcedureNameEnum::Proc1);
             OpenAndCloseFillPicker();
             Leave();
         }},
        {"the fill picker closed on the console", [this] { OpenAndCloseFillPicker(); }},
        {"a pair of pins run to the end",
         [this] {
             ActAll({A::Sticker, A::Forward, A::Sticker});
             RunUntilIdle();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        c.reach();
        // Counted after reach, since the case with the pins has already put its own actions into
        // the program.
        const std::int32_t actions = logic->MainProcedure().CommandsCount();
        ASSERT_TRUE(DragRobotTo("Tile(2,1)"));
        RunUntilIdle();
        EXPECT_EQ(RobotTile(), "Tile(2,1)");
        EXPECT_EQ(logic->MainProcedure().CommandsCount(), actions + 2) << "the drag and its marker";
        ExpectPanelsShowTheProgram();
        // The drag is undone like any action.
        TapLastContainer(representation->Console());
        EXPECT_EQ(logic->MainProcedure().CommandsCount(), actions);
        ExpectPanelsShowTheProgram();
    }
}

}  // namespace
}  // namespace zefo
