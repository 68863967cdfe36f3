/*
 * Plays sessions of the play scene through its events and buttons and checks that the field's
 * state, the planned program, the panels' icons, the robot and the drawings agree. A test usually
 * changes the task in Load, adds actions with Act or ActAll, runs frames until the robot is idle
 * and compares the results; checks made before that see the robot under way. The logic holds the
 * program and the representation shows it, so many tests count both: a command has to be taken by
 * both or refused by both.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Collider2D.h"
#include "framework/GameEngine.h"
#include "framework/GlobalData.h"
#include "scene_common/SpeedButtonHandler.h"
#include "scene_common/TileHandlerW4.h"
#include "tests/world4/play/PlaySessionTest.h"
#include "tests/world4/play/TestMailAccount.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/drawing/DrawingManagerW4Play.h"
#include "world4/drawing/LineDrawingHandlerW4.h"
#include "world4/logic/ActionEnum.h"
#include "world4/logic/EnumNames.h"
#include "world4/logic/RobotHeadingEnum.h"
#include "world4/play/ActionButtonClickHandlerW4.h"
#include "world4/play/ActionButtonHandlerW4.h"
#include "world4/play/ActionSetFillButtonHandlerW4.h"
#include "world4/play/ActionSetPenColorButtonHandlerW4.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/play/MailManager.h"
#include "world4/play/MailStatusBubbleHandler.h"
#include "world4/play/ProcedureBackgroundConsumerHandlerW4.h"
#include "world4/play/ProcedureButtonHandlerW4.h"
#include "world4/play/ProcedureHandlerW4.h"
#include "world4/task/ProcedureRecord.h"

namespace zefo {
namespace {

// The play scene over Task01: a grid of 3 rows and 4 columns, the robot on Tile(3,1) (bottom
// left) facing East, eleven action buttons (all but the third call), Proc1 (editable, six
// containers, calls Proc2) and Proc2 (not editable). Unless asked, no panel is active on start.
class PlayLoopTest : public testing::PlaySessionTest {
protected:
    // The world x range of the touch areas below an object.
    static std::pair<float, float> WorldXRange(const engine::GameObject& object) {
        // The limits start inverted, so the first corner replaces both. An object without touch
        // bounds returns them as they are, low above high.
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        // Takes both x corners through the transform and sorts them by value, so a mirrored object
        // still gives low and high the right way round. Just the corners at min.y are used, which
        // suffices while the object isn't turned.
        const auto cover = [&](const engine::Component& part, engine::Vector2 min,
                               engine::Vector2 max) {
            for (const float x : {min.x, max.x}) {
                const float world = part.transform()->TransformPoint({x, min.y, 0.0f}).x;
                low = std::min(low, world);
                high = std::max(high, world);
            }
        };
        engine::Vector2 min, max;
        for (const auto* collider : object.GetComponentsInChildren<engine::Collider2D>()) {
            // The bounds are filled in by the call and are used only when it returns true;
            // otherwise they may still be those of the previous collider.
            if (collider->LocalBounds(min, max)) {
                cover(*collider, min, max);
            }
        }
        return {low, high};
    }

    // The main program starts with one command, and an action adds itself and an undo marker.
    // Three actions make 7 commands, and (7 - 1) / 2 = 3.
    std::int32_t MainActions() const { return (logic->MainProcedure().CommandsCount() - 1) / 2; }
    static std::vector<DrawningHandlerW4*> Drawings() {
        return DrawingManagerW4Play::INSTANCE().Drawings();
    }
    // A tap on a container of the panel (the first one unless told).
    void TapContainer(ProcedureHandlerW4* panel, std::size_t index = 0) {
        const auto containers = panel->ShownContainers();
        ASSERT_LT(index, containers.size());
        Raise("Program-commands-container-click", containers[index]);
    }
};

// In each case the last action is the one that leaves the grid, so actionsLeft is one less than
// the actions given. In the second case three steps east reach column 4, the last one, and the
// fourth fails; the three good steps remain as one line.
TEST_F(PlayLoopTest, AStepOffTheGridSaddensTheRobotAndItsTapRemovesTheFailedAction) {
    using A = ActionEnum;
    struct Case {
        const char* name;
        std::vector<ActionEnum> actions;
        std::int32_t actionsLeft;
        std::size_t drawingsLeft;
        const char* tileLeft;
        RobotHeadingEnum headingLeft;
        bool byConsole;  // the tap on the console instead of the robot
    };
    const Case cases[] = {
        {"down off the bottom row",
         {A::RotateRight, A::Forward},
         1,
         0,
         "Tile(3,1)",
         RobotHeadingEnum::South,
         false},
        {"the fourth step east",
         {A::Forward, A::Forward, A::Forward, A::Forward},
         3,
         1,
         "Tile(3,4)",
         RobotHeadingEnum::East,
         false},
        {"a jump off the left edge, undone on the console",
         {A::RotateLeft, A::RotateLeft, A::Jump},
         2,
         0,
         "Tile(3,1)",
         RobotHeadingEnum::West,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        ActAll(c.actions);
        RunUntilIdle();
        RobotHandlerW4Play* robot = field->Robot();
        // Fatal, because the taps below mean something else outside the Error state.
        ASSERT_EQ(field->GetGameState(), GameState::Error);
        EXPECT_FALSE(field->GameTimer().IsRunning());
        EXPECT_NE(robot->ActualAnimation(), "sad") << "sad only a moment later";
        runtime.RunFrames(9);  // 0.15 s
        EXPECT_EQ(robot->ActualAnimation(), "sad");
        EXPECT_EQ(field->GetGameState(), GameState::Error) << "it waits for the tap";

        const std::int32_t icons = representation->Console()->CommandsCount();
        // The robot is still waiting in Error here, so the new action must leave the console as it
        // was; otherwise the tap would remove this one instead of the failed one.
        Act(A::Forward);
        EXPECT_EQ(representation->Console()->CommandsCount(), icons) << "refused in Error";
        if (c.byConsole) {
            TapContainer(representation->Console());
        } else {
            Raise("Robot-click");
        }
        EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
        EXPECT_EQ(MainActions(), c.actionsLeft);
        // The console has one icon for an action and none for the undo marker, so its count
        // compares with actionsLeft directly.
        EXPECT_EQ(representation->Console()->CommandsCount(), c.actionsLeft);
        EXPECT_EQ(Drawings().size(), c.drawingsLeft);
        EXPECT_EQ(RobotTile(), c.tileLeft);
        EXPECT_EQ(robot->Heading(), c.headingLeft);
        // The robot goes on from where it stands: one step back west is on the grid.
        Act(A::RotateLeft);
        Act(A::RotateLeft);
        // Both turns stay on the tile, so ending idle shows that the error no longer holds up the
        // session.
        RunUntilIdle();
        EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
    }
}

TEST_F(PlayLoopTest, ATapOnTheRobotOutsideAnErrorChangesNothing) {
    Act(ActionEnum::Forward);
    RunUntilIdle();
    // The tap stands for an undo only in the Error state. After a good step the action, the
    // robot's place and the line must all stay.
    Raise("Robot-click");
    EXPECT_EQ(MainActions(), 1);
    EXPECT_EQ(RobotTile(), "Tile(3,2)");
    EXPECT_EQ(Drawings().size(), 1u);
}

TEST_F(PlayLoopTest, ActionsAddedWhileTheRobotRunsFollowWithoutStopping) {
    Act(ActionEnum::Forward);
    // Six frames put the robot in the middle of its first step, which the assertion confirms; the
    // next two actions then arrive while it runs.
    runtime.RunFrames(6);
    ASSERT_EQ(field->GetGameState(), GameState::Moving);
    Act(ActionEnum::Forward);
    Act(ActionEnum::Forward);
    std::vector<GameState> states = RunUntilIdle();
    // Guards pop_back, which is undefined on an empty vector.
    ASSERT_FALSE(states.empty());
    // The last state is the idle one that ended the run, so it is dropped before the others are
    // compared with Moving.
    states.pop_back();
    for (const GameState state : states) {
        ASSERT_EQ(state, GameState::Moving) << "the robot waited between the actions";
    }
    EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
    EXPECT_EQ(RobotTile(), "Tile(3,4)");
    ASSERT_EQ(Drawings().size(), 1u) << "three steps in a row draw one line";
    const auto* line = dynamic_cast<LineDrawingHandlerW4*>(Drawings().front());
    ASSERT_NE(line, nullptr);
    const engine::Vector3 end = Tile("Tile(3,4)")->Position();
    EXPECT_NEAR(field->Robot()->Position().x, end.x, 1e-4f);
    EXPECT_NEAR(field->Robot()->Position().y, end.y, 1e-4f);
}

// Both cases go from Tile(3,1) east to Tile(3,2), turn North and step to Tile(2,2). Undoing that
// step leaves the robot on Tile(3,2), still facing North, with a line of two points. In the second
// case the right turn goes instead, so the place and the three points stay and the heading returns
// from East to North.
TEST_F(PlayLoopTest, UndoWhileIdleRemovesExactlyTheLastActionAndRedrawsAtOnce) {
    using A = ActionEnum;
    struct Case {
        const char* name;
        std::vector<ActionEnum> actions;
        const char* tileLeft;
        RobotHeadingEnum headingLeft;
        std::size_t pointsLeft;  // of the one line
    };
    const Case cases[] = {
        {"a step after a turn",
         {A::Forward, A::RotateLeft, A::Forward},
         "Tile(3,2)",
         RobotHeadingEnum::North,
         2},
        {"a turn",
         {A::Forward, A::RotateLeft, A::Forward, A::RotateRight},
         "Tile(2,2)",
         RobotHeadingEnum::North,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        ActAll(c.actions);
        RunUntilIdle();
        const auto before = static_cast<std::int32_t>(c.actions.size());
        field->UndoHistory();
        // No frame runs between the undo and these checks, so the undo has to finish the whole
        // redraw within its call.
        EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
        EXPECT_FALSE(field->RepreManager()->IsExistsNextInstruction()) << "drawn at once";
        EXPECT_EQ(MainActions(), before - 1);
        EXPECT_EQ(RobotTile(), c.tileLeft);
        EXPECT_EQ(field->Robot()->Heading(), c.headingLeft);
        ASSERT_EQ(Drawings().size(), 1u);
        const auto* line = dynamic_cast<LineDrawingHandlerW4*>(Drawings().front());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Points().size(), c.pointsLeft);
        // The next action starts from the redrawn place.
        Act(A::Forward);
        // Facing North, the step leads to row 2 in the first case and to row 1 in the second, both
        // on the grid.
        RunUntilIdle();
        EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
    }
}

TEST_F(PlayLoopTest, UndoWithNothingPlannedChangesNothing) {
    // The main program isn't empty even now: its one starting command isn't an action and has to
    // survive the undo.
    field->UndoHistory();
    EXPECT_EQ(MainActions(), 0);
    EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
    EXPECT_EQ(RobotTile(), "Tile(3,1)");
}

// The drop's tile decides: the robot's own tile adds no action, another one adds exactly one. In
// both cases the robot ends on the middle of the tile, and the next line begins there.
TEST_F(PlayLoopTest, ADragOntoAnotherTileIsAnActionThatStartsANewLineThere) {
    struct Case {
        const char* name;
        const char* dropOn;
        std::int32_t actions;  // after the drag
    };
    const Case cases[] = {
        {"its own tile: only snapped back", "Tile(3,1)", 0},
        {"another tile", "Tile(2,1)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        const engine::Vector3 target = Tile(c.dropOn)->Position();
        // Puts the robot a little off the tile's middle, so that the checks after the event can
        // tell whether it was snapped to the centre.
        field->Robot()->SetPosition({target.x + 0.3f, target.y - 0.2f, 0.0f});
        Raise("Robot-drag-end");
        EXPECT_NEAR(field->Robot()->Position().x, target.x, 1e-5f);
        EXPECT_NEAR(field->Robot()->Position().y, target.y, 1e-5f);
        EXPECT_EQ(MainActions(), c.actions);
        // With the drag onto another tile there is an action to run; the robot must still be on
        // the dropped tile afterwards.
        RunUntilIdle();
        EXPECT_EQ(RobotTile(), c.dropOn);

        Act(ActionEnum::Forward);
        RunUntilIdle();
        ASSERT_EQ(Drawings().size(), 1u);
        const engine::Vector3 start = Drawings().front()->Position();
        EXPECT_NEAR(start.x, target.x, 1e-4f) << "the line starts where the robot was dropped";
        EXPECT_NEAR(start.y, target.y, 1e-4f);
        // Undoing the step keeps the drag: the robot stays on the dropped tile.
        field->UndoHistory();
        EXPECT_EQ(RobotTile(), c.dropOn);
    }
}

// Two conditions are tested apart. After the first sticker the robot is idle again but the oblique
// line is open, so it stays fixed; the second sticker closes the line and frees it.
TEST_F(PlayLoopTest, TheRobotCanBeDraggedOnlyWhileIdleAndNoObliqueLineIsOpen) {
    EXPECT_TRUE(field->Robot()->IsDraggable());
    Act(ActionEnum::Sticker);
    // No frame has run since Act, so the drag must be blocked as soon as the action is added.
    EXPECT_FALSE(field->Robot()->IsDraggable()) << "moving";
    RunUntilIdle();
    EXPECT_FALSE(field->Robot()->IsDraggable()) << "one pin is stuck";
    Act(ActionEnum::Forward);
    Act(ActionEnum::Sticker);
    RunUntilIdle();
    EXPECT_TRUE(field->Robot()->IsDraggable());
}

TEST_F(PlayLoopTest, ATapOnTheConsoleUndoesTheLastActionOnlyWhileTheRobotWaits) {
    using A = ActionEnum;
    ConsoleHandlerW4* console = representation->Console();
    // An empty console still shows a container to tap, or the helper's assertion would fail.
    TapContainer(console);
    EXPECT_EQ(MainActions(), 0) << "nothing to undo yet";
    EXPECT_EQ(field->GetGameState(), GameState::OnIdle);

    ActAll({A::Forward, A::RotateLeft, A::Forward});
    RunUntilIdle();
    ASSERT_EQ(console->CommandsCount(), 3);
    TapContainer(console);  // any container of the console undoes the last action
    EXPECT_EQ(MainActions(), 2);
    EXPECT_EQ(console->CommandsCount(), 2);
    // The undone action was the step from Tile(3,2) to Tile(2,2), so the robot is back on the
    // former with the turn to North kept and one stretch of line, two points.
    EXPECT_EQ(RobotTile(), "Tile(3,2)");
    EXPECT_EQ(field->Robot()->Heading(), RobotHeadingEnum::North);
    ASSERT_EQ(Drawings().size(), 1u);
    EXPECT_EQ(dynamic_cast<LineDrawingHandlerW4*>(Drawings().front())->Points().size(), 2u);

    Act(A::Forward);
    // Four frames into the step the robot is moving. The tap is then ignored, so the third action
    // stays and the robot still arrives on Tile(2,2).
    runtime.RunFrames(4);
    ASSERT_EQ(field->GetGameState(), GameState::Moving);
    TapContainer(console);
    EXPECT_EQ(MainActions(), 3) << "a tap while moving does nothing";
    EXPECT_EQ(console->CommandsCount(), 3);
    RunUntilIdle();
    EXPECT_EQ(RobotTile(), "Tile(2,2)");
}

TEST_F(PlayLoopTest, TheButtonRowAndThePanelsAreLaidOutByWhatTheTaskOffers) {
    // These are positions in the holder's own space, before its scale of 0.85. Neighbours are 1.15
    // apart except around the wider gaps: 2.1 before the stamp, and 2.35 before the pen colour,
    // the pen width and the first call.
    const std::vector<float> row = {0,     1.15f, 2.3f,   3.45f, 4.6f,  5.75f,
                                    7.85f, 10.2f, 12.55f, 14.9f, 16.05f};
    // Sorted by x, so the test doesn't depend on the order in which the representation lists its
    // buttons.
    const std::vector<ActionButtonHandlerW4*> ordered = [&] {
        std::vector<ActionButtonHandlerW4*> buttons = representation->ActionButtons();
        std::sort(buttons.begin(), buttons.end(),
                  [](auto* a, auto* b) { return a->LocalPosition().x < b->LocalPosition().x; });
        return buttons;
    }();
    ASSERT_EQ(ordered.size(), row.size());
    const ActionEnum order[] = {
        ActionEnum::RotateLeft,  ActionEnum::Forward,     ActionEnum::Jump,
        ActionEnum::RotateRight, ActionEnum::Sticker,     ActionEnum::SetFill,
        ActionEnum::SetStamp,    ActionEnum::SetPenColor, ActionEnum::SetPenWidth,
        ActionEnum::Procedure,   ActionEnum::Procedure};
    for (std::size_t k = 0; k < row.size(); ++k) {
        EXPECT_EQ(ordered[k]->ActionType(), order[k]) << k;
        EXPECT_NEAR(ordered[k]->LocalPosition().x, row[k], 1e-4f) << k;
        EXPECT_NEAR(ordered[k]->Position().y, RepresentationManagerW4::ACTION_BUTTONS_Y, 1e-4f);
    }
    // In world units the row is 16.05 * 0.85 = 13.6425 long. The middle is taken from the first
    // and last buttons, so it checks the centring whatever the length.
    const float middle = (ordered.front()->Position().x + ordered.back()->Position().x) / 2;
    EXPECT_NEAR(middle, RepresentationManagerW4::ACTION_BUTTONS_SHIFT_X, 1e-4f);
    EXPECT_NEAR(representation->ActionButtonsHolder()->LocalScale().x, 0.85f, 1e-6f);

    struct Case {
        const char* name;
        std::vector<bool> available;  // Proc1, Proc2, Proc3
        std::vector<float> panelsX;
        float playAreaX;
    };
    // Each further panel moves the play area to the left, from 0.4 without any to -1.46 with
    // three, and changes the places of the panels already there: Proc1 alone stands at 7.8, but at
    // 6.0 next to Proc2.
    const Case cases[] = {
        {"no sub-procedure", {false, false, false}, {}, 0.4f},
        {"Proc1 only", {true, false, false}, {7.8f}, 0.0f},
        {"two", {true, true, false}, {6.0f, 7.8f}, -0.93f},
        {"three", {true, true, true}, {4.92f, 6.3f, 8.1f}, -1.46f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load([&](ConfigDict& task) {
            // A reference, so the changes reach the task that is about to be loaded. The loop
            // indexes available by procedure, so the task may list three at most.
            ConfigDict& procedures = task["game-config"]["procedures"];
            for (std::size_t k = 0; k < procedures.size(); ++k) {
                // The elements of a vector<bool> are packed bits; the cast makes sure that a plain
                // bool goes into the record.
                procedures[k]["is-available"] = static_cast<bool>(c.available[k]);
            }
            // Proc1 calls Proc2, which a task without Proc2 can't offer.
            procedures[0]["containers"] = ConfigDict::array();
        });
        const std::vector<ProcedureHandlerW4*> panels = representation->Procedures();
        // The list holds one panel more than there are sub-procedures. The loops therefore start
        // at 1 and pair panels[k] with panelsX[k - 1]; with three, panels[1] belongs at 4.92.
        ASSERT_EQ(panels.size(), c.panelsX.size() + 1);
        for (std::size_t k = 1; k < panels.size(); ++k) {
            EXPECT_NEAR(panels[k]->Position().x, c.panelsX[k - 1], 1e-4f) << k;
            EXPECT_NEAR(panels[k]->Position().y, RepresentationManagerW4::PANELS_Y, 1e-4f) << k;
        }
        const engine::Vector3 area =
            field->ScalableAreaContainer()->transform()->parent()->position();
        EXPECT_NEAR(area.x, c.playAreaX, 1e-4f);
        EXPECT_NEAR(area.y, RepresentationManagerW4::PLAY_AREA_Y, 1e-4f);
        // The speed and clean buttons stand in a gutter, on no panel (touch areas, a little
        // wider than the pictures, may share a sliver).
        const float sliver = 0.1f;
        for (const char* tool : {"Field/SpeedButton", "Field/CleanButton"}) {
            const auto [toolLow, toolHigh] = WorldXRange(*runtime.Find(tool));
            for (std::size_t k = 1; k < panels.size(); ++k) {
                const auto [panelLow, panelHigh] = WorldXRange(*panels[k]->gameObject());
                // The tool must end before the panel starts or start after it ends, give or take
                // the sliver. Beside a panel from 4.0 to 5.0, a tool ending at 4.05 passes, while
                // one from 3.5 to 4.2 fails.
                EXPECT_TRUE(toolHigh <= panelLow + sliver || toolLow >= panelHigh - sliver)
                    << tool << " [" << toolLow << ", " << toolHigh << "] on panel " << k << " ["
                    << panelLow << ", " << panelHigh << "]";
            }
        }
    }
}

// With no first or last button to measure, the holder must still be placed at the row's height.
TEST_F(PlayLoopTest, ATaskWithoutActionButtonsHasAnEmptyRow) {
    Load([](ConfigDict& task) { task["action-buttons"]["children"] = ConfigDict::array(); });
    EXPECT_TRUE(representation->ActionButtons().empty());
    EXPECT_NEAR(representation->ActionButtonsHolder()->Position().y,
                RepresentationManagerW4::ACTION_BUTTONS_Y, 1e-4f);
}

TEST_F(PlayLoopTest, AnOpenObliqueLineDisablesJumpThePenStampAndCallsButNotTheFill) {
    ActionButtonHandlerW4* fill = Button(ActionEnum::SetFill);
    ASSERT_NE(fill, nullptr);
    // Leaves out the fill button, which the test switches by hand and checks on its own.
    const auto enabled = [&] {
        std::vector<std::pair<ActionEnum, bool>> states;
        for (ActionButtonHandlerW4* button : representation->ActionButtons()) {
            if (button != fill) {
                states.emplace_back(button->ActionType(), button->IsEnabled());
            }
        }
        return states;
    };
    // The first sticker opens an oblique line and the second closes it. For each of them the first
    // round is undone and the second kept, so both rounds of pin 1 start with no sticker and both
    // rounds of pin 2 with one.
    for (const int pin : {1, 2}) {
        SCOPED_TRACE(pin);
        for (const bool fillEnabled : {false, true}) {
            // Tried both off and on, because a rule that forced the fill to one state would pass
            // with the other left untested.
            fill->SetEnabled(fillEnabled);
            Act(ActionEnum::Sticker);
            EXPECT_EQ(fill->IsEnabled(), fillEnabled) << "the fill is not this rule's";
            // Read before the robot runs, so the buttons must follow the planned sticker and not
            // wait for it to be carried out.
            for (const auto& [action, on] : enabled()) {
                const bool blocked =
                    action == ActionEnum::Jump || action == ActionEnum::SetPenWidth ||
                    action == ActionEnum::SetPenColor || action == ActionEnum::SetStamp ||
                    action == ActionEnum::Procedure;
                EXPECT_EQ(on, !(pin == 1 && blocked)) << EnumName(action);
            }
            RunUntilIdle();
            // The same pin again: undo it so the next round starts from the same parity.
            if (!fillEnabled) {
                // The robot has to be idle before this tap, since a tap on the console undoes
                // nothing while it moves.
                TapContainer(representation->Console());
                RunUntilIdle();
            }
        }
    }
}

TEST_F(PlayLoopTest, AFullPanelTakesOnlyWhatStacksOnItsLastCommand) {
    Edit(ProcedureNameEnum::Proc1);
    ASSERT_EQ(field->GetGameState(), GameState::Sleeping);
    ProcedureHandlerW4* proc1 = representation->FindProcedure(ProcedureNameEnum::Proc1);
    ASSERT_EQ(representation->ActiveProcedure(), proc1);
    ProcedurePlannedCommand* planned = logic->FindPlannedProcedure(ProcedureNameEnum::Proc1);
    ASSERT_EQ(logic->ActivePlannedProcedure(), planned);
    Act(ActionEnum::Forward);  // the sixth and last container
    ASSERT_EQ(proc1->OccupiedContainersCount(), proc1->MaxContainersCount());
    struct Case {
        ActionEnum action;
        bool taken;
    };
    // The last container holds forwards, so a forward stacks on it, while a jump or a turn would
    // need a seventh container and is refused. The closing forward shows that the refusals left
    // the last command in place.
    const Case cases[] = {{ActionEnum::Forward, true},
                          {ActionEnum::Jump, false},
                          {ActionEnum::RotateLeft, false},
                          {ActionEnum::Forward, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.action));
        const std::int32_t icons = proc1->CommandsCount();
        const std::int32_t commands = planned->CommandsCount();
        Act(c.action);
        EXPECT_EQ(proc1->CommandsCount(), icons + (c.taken ? 1 : 0));
        // Here an action adds one planned command, not two: an edited procedure gets no undo
        // marker, so icons and commands grow alike.
        EXPECT_EQ(planned->CommandsCount(), commands + (c.taken ? 1 : 0));
    }
    EXPECT_EQ(MainActions(), 0) << "an edited procedure's actions don't start the robot";
    EXPECT_EQ(field->GetGameState(), GameState::Sleeping);
}

TEST_F(PlayLoopTest, LeavingAProcedureWithOneStickerPairsIt) {
    // The value -1 lifts the task's six places, so there is room for the second sticker that
    // leaving adds.
    Load([](ConfigDict& task) { task["game-config"]["procedures"][0]["containers-count"] = -1; });
    Edit(ProcedureNameEnum::Proc1);
    EXPECT_EQ(field->Robot()->ActualAnimation(), "sleep");
    ProcedureHandlerW4* proc1 = representation->FindProcedure(ProcedureNameEnum::Proc1);
    const std::int32_t icons = proc1->CommandsCount();
    Act(ActionEnum::Sticker);
    Leave();
    EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
    EXPECT_EQ(representation->ActiveProcedure(), representation->Console());
    EXPECT_EQ(logic->ActivePlannedProcedure(), &logic->MainProcedure());
    // One sticker comes from the player and one from leaving. An open one would carry an odd count
    // into the caller's line.
    EXPECT_EQ(proc1->CommandsCount(), icons + 2);
    EXPECT_EQ(logic->FindPlannedProcedure(ProcedureNameEnum::Proc1)
                  ->GetCountOfSelectedAction(ActionEnum::Sticker),
              2);
    EXPECT_NE(field->Robot()->ActualAnimation(), "sleep");
    // The background is looked up after two frames and not right after leaving, which gives its
    // removal time to complete.
    runtime.RunFrames(2);
    EXPECT_EQ(runtime.FindFirstComponent<ProcedureBackgroundConsumerHandlerW4>(), nullptr);
    // The main program then calls the edited procedure.
    Act(ActionEnum::Procedure, ProcedureNameEnum::Proc1);
    // The call is taken by the main program, which shows that leaving switched the target of the
    // actions back from Proc1.
    EXPECT_EQ(MainActions(), 1);
}

TEST_F(PlayLoopTest, AReloadKeepsThePlayersProceduresAndOtherTasksBringTheTasksBack) {
    Load([](ConfigDict& task) { task["game-config"]["procedures"][0]["containers-count"] = -1; });
    const std::int32_t taskIcons =
        representation->FindProcedure(ProcedureNameEnum::Proc1)->CommandsCount();
    const std::int32_t taskCommands =
        logic->FindPlannedProcedure(ProcedureNameEnum::Proc1)->CommandsCount();
    Edit(ProcedureNameEnum::Proc1);
    Act(ActionEnum::Jump);
    Leave();
    struct Step {
        const char* event;
        std::int32_t extra;  // commands beyond the task's
    };
    // The added jump is the one extra command. It must survive two reloads in a row, so the second
    // also shows that the kept version isn't used up. Going to the next task and back drops it,
    // hence 0; the -1 only marks the step that lands in the other task, where nothing is compared.
    const Step steps[] = {
        {"Reload-task", 1}, {"Reload-task", 1}, {"Next-task", -1}, {"Previous-task", 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.event);
        Raise(step.event);
        WaitForReload();
        if (step.extra < 0) {
            continue;  // the other task
        }
        // The panel and the planned procedure are looked up again after each reload instead of
        // being held across it.
        ProcedureHandlerW4* proc1 = representation->FindProcedure(ProcedureNameEnum::Proc1);
        ASSERT_NE(proc1, nullptr);
        EXPECT_EQ(proc1->CommandsCount(), taskIcons + step.extra);
        EXPECT_EQ(logic->FindPlannedProcedure(ProcedureNameEnum::Proc1)->CommandsCount(),
                  taskCommands + step.extra);
    }
}

TEST_F(PlayLoopTest, AnActiveProcedureOnStartIsOpenForEditing) {
    // Leaves the task as it is and asks for a panel that is active from the start.
    Load({}, true);
    ProcedureHandlerW4* proc1 = representation->FindProcedure(ProcedureNameEnum::Proc1);
    ProcedurePlannedCommand* planned = logic->FindPlannedProcedure(ProcedureNameEnum::Proc1);
    EXPECT_TRUE(proc1->IsSelected());
    EXPECT_EQ(representation->ActiveProcedure(), proc1);
    EXPECT_EQ(logic->ActivePlannedProcedure(), planned) << "the panel and the program agree";
    EXPECT_EQ(field->GetGameState(), GameState::Sleeping);
    EXPECT_EQ(field->Robot()->ActualAnimation(), "sleep");
    const std::int32_t icons = proc1->CommandsCount();
    const std::int32_t commands = planned->CommandsCount();
    Act(ActionEnum::Forward);
    // Half a second at 60 frames a second, time enough for the robot to set off if the action had
    // gone to the main program.
    runtime.RunFrames(30);
    EXPECT_EQ(proc1->CommandsCount(), icons + 1);
    EXPECT_EQ(planned->CommandsCount(), commands + 1);
    EXPECT_EQ(MainActions(), 0);
    EXPECT_EQ(RobotTile(), "Tile(3,1)") << "the robot sleeps while a procedure is written";
    Leave();
    // The same action as before, but after leaving it belongs to the main program, so now the
    // robot moves from Tile(3,1) to Tile(3,2).
    Act(ActionEnum::Forward);
    RunUntilIdle();
    EXPECT_EQ(MainActions(), 1);
    EXPECT_EQ(RobotTile(), "Tile(3,2)");
}

TEST_F(PlayLoopTest, SpeedModeStaysOnInTheNextTask) {
    EXPECT_FALSE(representation->IsSpeed());
    auto* speed = runtime.Find("Field/SpeedButton")->GetComponent<SpeedButtonHandler>();
    ASSERT_NE(speed, nullptr);
    // The button's own state is set first, and then the event carries the button along; the last
    // two checks read the mode and the button separately.
    speed->ActivateButton();
    Raise("Speed-button-click", speed);
    EXPECT_TRUE(representation->IsSpeed());
    Raise("Next-task");
    WaitForReload();
    EXPECT_TRUE(representation->IsSpeed());
    // The button is searched again because the next task may bring a new one; the mode must show
    // on it as well.
    EXPECT_TRUE(runtime.Find("Field/SpeedButton")->GetComponent<SpeedButtonHandler>()->Activated());
}

// The calls form a chain: Proc3 calls Proc2, which calls Proc1, which calls nothing. A call is
// disabled when its target is the edited procedure or reaches it. With Proc2 open, Proc3 would
// lead back to it, while Proc1 leads nowhere and stays enabled.
TEST_F(PlayLoopTest, WhileEditingAProcedureNoCallThatWouldCloseACycleCanBeAdded) {
    const auto call = [](const char* name) {
        return ConfigDict{
            {"action-type", "Procedure"},
            {"procedure-name", name},
            {"icon-reference", "SceneW4/Textures/Controls/ActionIcons/ActionIcons_20"}};
    };
    Load([&](ConfigDict& task) {
        ConfigDict& procedures = task["game-config"]["procedures"];
        for (ConfigDict& procedure : procedures) {
            procedure["is-available"] = true;
            procedure["is-editable"] = true;
            procedure["containers-count"] = -1;
        }
        // The outer list holds containers and each inner list the commands in one container. Proc1
        // gets a single empty container, and the other two a single call each.
        procedures[0]["containers"] = ConfigDict::array({ConfigDict::array()});
        procedures[1]["containers"] = ConfigDict::array({ConfigDict::array({call("Proc1")})});
        procedures[2]["containers"] = ConfigDict::array({ConfigDict::array({call("Proc2")})});
        // A copy of the last button, which has to be one for a procedure call, as only the prefab
        // and the toggle's name are changed. Being a copy, it also stays valid while push_back
        // grows the list.
        ConfigDict third = task["action-buttons"]["children"].back();
        third["prefab-reference"] = "SceneW4Play/Prefabs/ActionButtons/ButtonProcedure3/Primary";
        third["toggle-name"] = "ToggleActionProcedure3";
        task["action-buttons"]["children"].push_back(third);
    });
    using P = ProcedureNameEnum;
    struct Case {
        ProcedureNameEnum edited;
        std::vector<ProcedureNameEnum> disabled;
    };
    const Case cases[] = {
        {P::Proc1, {P::Proc1, P::Proc2, P::Proc3}},  // Proc3 reaches Proc1 through Proc2
        {P::Proc2, {P::Proc2, P::Proc3}},
        {P::Proc3, {P::Proc3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.edited));
        Edit(c.edited);
        ASSERT_EQ(field->GetGameState(), GameState::Sleeping);
        for (const P name : {P::Proc1, P::Proc2, P::Proc3}) {
            const bool off =
                std::find(c.disabled.begin(), c.disabled.end(), name) != c.disabled.end();
            EXPECT_EQ(Button(ActionEnum::Procedure, name)->IsEnabled(), !off) << EnumName(name);
        }
        // A disabled call that still arrives is refused for the edited procedure itself.
        const std::int32_t commands = logic->FindPlannedProcedure(c.edited)->CommandsCount();
        Act(ActionEnum::Procedure, c.edited);
        EXPECT_EQ(logic->FindPlannedProcedure(c.edited)->CommandsCount(), commands);
        // The main program isn't called by any procedure, so back there no call can close a cycle
        // and all three buttons must be enabled again.
        Leave();
        for (const P name : {P::Proc1, P::Proc2, P::Proc3}) {
            EXPECT_TRUE(Button(ActionEnum::Procedure, name)->IsEnabled()) << EnumName(name);
        }
    }
}

// The four forwards and three left turns walk a square: Tile(3,2), Tile(2,2), Tile(2,1) and back
// to Tile(3,1). Only the last step closes the line, so it is the only one after which the fill is
// enabled.
TEST_F(PlayLoopTest, TheFillButtonWaitsForTheRobotBackAtTheStartOfTheLine) {
    using A = ActionEnum;
    ActionButtonHandlerW4* fill = Button(A::SetFill);
    ASSERT_NE(fill, nullptr);
    EXPECT_FALSE(fill->IsEnabled());
    const struct {
        ActionEnum action;
        bool fillAfter;
    } steps[] = {{A::Forward, false},    {A::RotateLeft, false}, {A::Forward, false},
                 {A::RotateLeft, false}, {A::Forward, false},    {A::RotateLeft, false},
                 {A::Forward, true}};
    for (const auto& step : steps) {
        Act(step.action);
        RunUntilIdle();
        EXPECT_EQ(fill->IsEnabled(), step.fillAfter) << MainActions();
    }
    fill->OnActionButtonClick("color-1");
    RunUntilIdle();
    // The last drawing is read below, and back() needs a list that isn't empty.
    ASSERT_FALSE(Drawings().empty());
    const auto* line = dynamic_cast<LineDrawingHandlerW4*>(Drawings().back());
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->HasFilling());
    EXPECT_FALSE(fill->IsEnabled()) << "one fill per shape";
}

TEST_F(PlayLoopTest, ThePenAndFillPickersOfferThePaletteOfTheTasks) {
    const engine::Color palette[] = {{1.0f, 0x6b / 255.0f, 0x57 / 255.0f, 1},
                                     {1.0f, 0xc8 / 255.0f, 0x3d / 255.0f, 1},
                                     {0x5c / 255.0f, 0xc4 / 255.0f, 0x6b / 255.0f, 1},
                                     {0x4a / 255.0f, 0x7f / 255.0f, 0xe0 / 255.0f, 1},
                                     {0x9b / 255.0f, 0x7b / 255.0f, 0xdc / 255.0f, 1}};
    auto* pen = dynamic_cast<ActionSetPenColorButtonHandlerW4*>(Button(ActionEnum::SetPenColor));
    auto* fill = dynamic_cast<ActionSetFillButtonHandlerW4*>(Button(ActionEnum::SetFill));
    ASSERT_NE(pen, nullptr);
    ASSERT_NE(fill, nullptr);
    // The option names count from 1, so k = 0 belongs to color-1.
    for (std::size_t k = 0; k < std::size(palette); ++k) {
        SCOPED_TRACE(k + 1);
        const std::string option = "color-" + std::to_string(k + 1);
        // A choice takes two clicks, first on the button itself and then on the option.
        pen->OnActionButtonClick(ActionButtonClickHandlerW4::ACTION_BUTTON);
        pen->OnActionButtonClick(option);
        fill->OnActionButtonClick(ActionButtonClickHandlerW4::ACTION_BUTTON);
        fill->OnActionButtonClick(option);
        for (const engine::Color chosen : {pen->Color(), fill->Color()}) {
            // Half of one step of an 8-bit channel, so a colour passes when it stands for the same
            // byte. 0x6b, for instance, is 107 / 255, about 0.4196, and may be off by about 0.002.
            EXPECT_NEAR(chosen.r, palette[k].r, 0.5f / 255);
            EXPECT_NEAR(chosen.g, palette[k].g, 0.5f / 255);
            EXPECT_NEAR(chosen.b, palette[k].b, 0.5f / 255);
        }
    }
}

TEST_F(PlayLoopTest, CleaningThePaperKeepsTheProgramAndTheNextStepStartsANewLine) {
    // Two steps east take the robot from Tile(3,1) to Tile(3,3), where the line after the cleaning
    // must begin.
    ActAll({ActionEnum::Forward, ActionEnum::Forward});
    RunUntilIdle();
    ASSERT_EQ(Drawings().size(), 1u);
    Raise("Clean-drawings-click");
    runtime.Step();
    EXPECT_TRUE(Drawings().empty());
    // The drawings go but the commands stay, so the cleaning must not be carried out as an undo.
    EXPECT_EQ(MainActions(), 2);
    Act(ActionEnum::Forward);
    RunUntilIdle();
    ASSERT_EQ(Drawings().size(), 1u);
    const engine::Vector3 start = Drawings().front()->Position();
    const engine::Vector3 expected = Tile("Tile(3,3)")->Position();
    EXPECT_NEAR(start.x, expected.x, 1e-4f) << "the new line starts where the robot stood";
    EXPECT_NEAR(start.y, expected.y, 1e-4f);
}

TEST_F(PlayLoopTest, TheMailFormComesWithMailOpenAndGoesWithMailClose) {
    const testing::TestMailAccount account;
    ASSERT_EQ(representation->MailForm(), nullptr);
    Raise("Mail-open");
    runtime.Step();
    ASSERT_NE(representation->MailForm(), nullptr);
    // Raised again while the form is open, which must not make a second one.
    Raise("Mail-open");
    EXPECT_EQ(runtime.FindAllComponents<MailManager>(true).size(), 1u) << "one form at a time";
    Raise("Mail-close");
    EXPECT_EQ(representation->MailForm(), nullptr);
    // The representation lets go of the form at once, but its objects are given nine frames to
    // disappear.
    runtime.RunFrames(9);
    EXPECT_TRUE(runtime.FindAllComponents<MailManager>(true).empty());
    for (const char* outcome : {"success", "error", "cancel"}) {
        GameEngine::INSTANCE().EventManager().TriggerEventCommand("Mail-sent", outcome);
    }
    // No frame runs between the three events, so a bubble for each outcome, cancel included, must
    // exist side by side.
    EXPECT_EQ(runtime.FindAllComponents<MailStatusBubbleHandler>(true).size(), 3u);
}

TEST_F(PlayLoopTest, RefreshingAnEditedProcedureBringsBackTheTasksVersion) {
    Load([](ConfigDict& task) { task["game-config"]["procedures"][0]["containers-count"] = -1; });
    ProcedureHandlerW4* proc1 = representation->FindProcedure(ProcedureNameEnum::Proc1);
    ProcedurePlannedCommand* planned = logic->FindPlannedProcedure(ProcedureNameEnum::Proc1);
    const std::int32_t icons = proc1->CommandsCount();
    const std::int32_t commands = planned->CommandsCount();
    Edit(ProcedureNameEnum::Proc1);
    ActAll({ActionEnum::Jump, ActionEnum::Jump, ActionEnum::RotateRight});
    // The two jumps share a container and the turn has the last one to itself, so this tap removes
    // one command: 3 added less 1 leaves the 2 expected next.
    TapLastContainer(proc1);  // the turn goes again
    ASSERT_EQ(proc1->CommandsCount(), icons + 2);
    ASSERT_EQ(planned->CommandsCount(), commands + 2);
    Raise("Procedure-refresh", proc1);
    // The counts must return to those taken before editing, which covers the jumps as well as the
    // turn already removed.
    EXPECT_EQ(proc1->CommandsCount(), icons);
    EXPECT_EQ(planned->CommandsCount(), commands);
    EXPECT_TRUE(proc1->IsSelected()) << "still being edited";
    Act(ActionEnum::Forward);
    // Both pointers date from before the refresh, so the refresh has to refill the panel and the
    // planned procedure in place and not replace them.
    EXPECT_EQ(planned->CommandsCount(), commands + 1) << "and still taking the actions";
}

TEST_F(PlayLoopTest, AnEmptyProcedureToWriteShowsItsPlacesAndTakesAsManyCommands) {
    Load([](ConfigDict& task) {
        ConfigDict& proc1 = task["game-config"]["procedures"][0];
        proc1["containers-count"] = 3;
        proc1["containers"] = ConfigDict::array();
    });
    ProcedureHandlerW4* proc1 = representation->FindProcedure(ProcedureNameEnum::Proc1);
    ProcedurePlannedCommand* planned = logic->FindPlannedProcedure(ProcedureNameEnum::Proc1);
    EXPECT_EQ(proc1->ShownContainers().size(), 3u) << "the empty places show";
    Edit(ProcedureNameEnum::Proc1);
    // The panel starts from zero icons, but the planned procedure's count is taken as a base,
    // since it need not be zero for an empty procedure.
    const std::int32_t commands = planned->CommandsCount();
    // The first three actions fill the three places and the fourth stacks on the third, so four
    // are taken. The last two match neither the last command nor a free place and are refused.
    const struct {
        ActionEnum action;
        bool taken;
    } steps[] = {{ActionEnum::Forward, true},      {ActionEnum::RotateRight, true},
                 {ActionEnum::Forward, true},      {ActionEnum::Forward, true},
                 {ActionEnum::RotateRight, false}, {ActionEnum::Jump, false}};
    std::int32_t taken = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(EnumName(step.action));
        Act(step.action);
        taken += step.taken ? 1 : 0;
        EXPECT_EQ(proc1->CommandsCount(), taken);
        EXPECT_EQ(planned->CommandsCount(), commands + taken) << "the program as the panel";
    }
}

// A procedure survives a reload as a task record, so a child's long one stays within what a
// record may hold: 100 places, 100 equal moves stacked in one.
TEST_F(PlayLoopTest, ALongProcedureStaysWithinARecordAndSurvivesAReload) {
    Load([](ConfigDict& task) { task["game-config"]["procedures"][0]["containers-count"] = -1; });
    Edit(ProcedureNameEnum::Proc1);
    ProcedureHandlerW4* panel = representation->FindProcedure(ProcedureNameEnum::Proc1);
    // More equal moves than one container may hold, to reach the limit on stacking.
    for (int i = 0; i < 150; ++i) {
        Act(ActionEnum::Forward);
    }
    // No two neighbours here are equal, so they can't stack on each other and use up the places;
    // 120 are more than the 100 allowed.
    for (int i = 0; i < 120; ++i) {
        Act(i % 2 == 0 ? ActionEnum::RotateLeft : ActionEnum::Forward);
    }
    EXPECT_EQ(panel->SlotsCount(), ProcedureRecord::MAX_CONTAINERS);
    for (const PanelSlot& slot : panel->Slots()) {
        EXPECT_LE(slot.commands.size(), ProcedureRecord::MAX_COMMANDS_IN_CONTAINER);
    }
    ExpectPanelsShowTheProgram();
    Leave();
    RunUntilIdle();
    // Kept as strings and not as pointers to commands, so the list can be compared with the panel
    // that exists after the reload.
    const std::vector<std::string> written = PanelSteps(*panel);
    Raise("Reload-task");
    WaitForReload();
    EXPECT_EQ(PanelSteps(*representation->FindProcedure(ProcedureNameEnum::Proc1)), written);
    ExpectPanelsShowTheProgram();
}

}  // namespace
}  // namespace zefo
