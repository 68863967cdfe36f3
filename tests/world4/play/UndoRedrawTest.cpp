/*
 * Runs short written programs on a widened Task01 and checks that an undo leaves the same scene as
 * drawing the remaining history from nothing. A program's steps go through the play session's
 * buttons and events; an undo taps the last occupied place of the console. The comparison records
 * the state and a picture, resets the scene, replays the logic's command history and records both
 * again. It leaves the replayed scene behind, so later steps of the program go on from that one.
 * The order matters: what the undo left must be recorded before the reset wipes it.
 */
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "framework/GameEngine.h"
#include "tests/world4/play/PlaySessionTest.h"
#include "world4/drawing/DrawingManagerW4Play.h"
#include "world4/drawing/DrawingStateDump.h"
#include "world4/drawing/LineDrawingHandlerW4.h"
#include "world4/drawing/LineRendererHandlerW4.h"
#include "world4/logic/EnumNames.h"
#include "world4/play/ActionButtonClickHandlerW4.h"
#include "world4/play/ActionStickerButtonHandlerW4.h"
#include "world4/play/PlayInvariants.h"
#include "world4/play/PlayStateDump.h"

namespace zefo {
namespace {

using A = ActionEnum;
using P = ProcedureNameEnum;

constexpr int ROWS = 5;
constexpr int COLUMNS = 6;
constexpr int SHOT_WIDTH = 640;
constexpr int SHOT_HEIGHT = 400;
// Frames after a redraw: the removed drawings are gone and the robot has finished turning.
constexpr int SETTLE_FRAMES = 40;

// Task01 on a 5 x 6 grid with the robot on Tile(3,3) facing East and no templates. Proc1
// (F F L pen F, then Proc2) and Proc2 (width, stamp, jump, an oblique line back) are as the task
// has them, without Proc2's final fill.
void Widen(ConfigDict& task) {
    ConfigDict& area = task["scalable-area"]["children"];
    ConfigDict& oldTiles = area[0]["children"];
    // The robot is found by name and copied out, because the tiles that hold it are replaced
    // below.
    ConfigDict robot;
    for (const ConfigDict& tile : oldTiles) {
        for (const ConfigDict& child : tile["children"]) {
            if (child["name"] == "Robot") {
                robot = child;
            }
        }
    }
    // The templates are copies, not references: the assignments to the area's children further
    // down overwrite the arrays they come from.
    const ConfigDict tileTemplate = oldTiles[0];
    const ConfigDict squareTemplate = area[1]["children"][0];
    ConfigDict tiles = ConfigDict::array();
    ConfigDict squares = ConfigDict::array();
    for (int row = 1; row <= ROWS; ++row) {
        for (int column = 1; column <= COLUMNS; ++column) {
            const std::string name =
                "Tile(" + std::to_string(row) + "," + std::to_string(column) + ")";
            // Tiles are 2 apart: columns 1 to 6 lie at x = -5 to 5 and rows 1 to 5 at y = 4 to -4,
            // so Tile(3,3) is at (-1, 0).
            const double x = 2.0 * (column - 1) - 5.0;
            const double y = 2.0 * (3 - row);
            ConfigDict tile = tileTemplate;
            tile["name"] = name;
            tile["local-position"] = {{"x", x}, {"y", y}, {"z", y}};
            tile["grid-position"] = {{"row", row}, {"column", column}};
            // The copied template may bring children along, so they are cleared; otherwise a
            // second robot could appear on the grid.
            tile["children"] = ConfigDict::array();
            if (row == 3 && column == 3) {
                tile["children"].push_back(robot);
            }
            tiles.push_back(tile);
            // A square lies between four tiles, half a step right and down from its upper left
            // one, so the last row and column start none: 4 x 5 = 20 squares.
            if (row < ROWS && column < COLUMNS) {
                ConfigDict square = squareTemplate;
                square["name"] = name;
                square["local-position"] = {{"x", x + 1.0}, {"y", y - 1.0}, {"z", y - 1.0}};
                square["grid-position"] = {{"row", row}, {"column", column}};
                squares.push_back(square);
            }
        }
    }
    area[0]["children"] = tiles;
    area[1]["children"] = squares;
    area[2]["children"] = ConfigDict::array();
    ConfigDict& proc2 = task["game-config"]["procedures"][1]["containers"];
    for (std::size_t k = 0; k < proc2.size(); ++k) {
        if (!proc2[k].empty() && proc2[k][0]["action-type"] == "SetFill") {
            // The place stays in the list and is merely emptied, so the number of places in Proc2
            // does not change.
            proc2[k] = ConfigDict::array();
        }
    }
}

// An undo in play takes back only what the undone actions drew; whatever it leaves must be
// what a reset and a replay of the whole history draw (the checker's fourth rule), seen in the
// drawing records, the drawing state, the buttons and a picture of the scene.
class UndoRedrawTest : public testing::PlaySessionTest {
protected:
    // Nothing is loaded here, since the tests load the task themselves with Widen.
    void SetUp() override {}

    // Steps: F J L R S (forward, jump, turns, sticker), "fill", "pen", "width", "stamp", "P1"
    // (a call of Proc1), "d r c" (the robot dragged to Tile(r,c)), "U" (an undo compared with
    // a full replay), "u" (an undo not compared at once). A step ending in "!" must fail.
    void Run(const std::string& program) {
        std::istringstream steps(program);
        std::string step;
        int index = 0;
        while (steps >> step) {
            SCOPED_TRACE("step " + std::to_string(++index) + " " + step);
            // The mark is taken off before the step is looked up, so "F!" acts as "F" and differs
            // just in the game state expected at the end.
            const bool fails = step.size() > 1 && step.back() == '!';
            if (fails) {
                step.pop_back();
            }
            if (step == "U" || step == "u") {
                Undo(step == "U");
                // Skips the state check below; Undo makes its own and expects the game to be idle
                // even after a failed step.
                continue;
            }
            if (step == "d") {
                int row = 0;
                int column = 0;
                // The row and column are the next two words of the program, so they are read here
                // and do not count as steps of their own.
                steps >> row >> column;
                ASSERT_TRUE(DragRobotTo("Tile(" + std::to_string(row) + "," +
                                        std::to_string(column) + ")"));
            } else if (step == "fill") {
                ActionButtonHandlerW4* fill = Button(A::SetFill);
                ASSERT_TRUE(fill->IsEnabled()) << "the robot is not back at the line's start";
                fill->OnActionButtonClick("color-2");
            } else if (step == "pen" || step == "width") {
                ActionButtonHandlerW4* button =
                    Button(step == "pen" ? A::SetPenColor : A::SetPenWidth);
                // Two clicks: first the button itself, then the chosen option. The fill above
                // needs just the click on its colour.
                button->OnActionButtonClick(ActionButtonClickHandlerW4::ACTION_BUTTON);
                button->OnActionButtonClick(step == "pen" ? "color-4" : "width-3");
            } else if (step == "stamp") {
                ActStamp();
            } else if (step == "P1") {
                Act(A::Procedure, P::Proc1);
            } else {
                static const std::vector<std::pair<std::string, A>> moves{
                    {"F", A::Forward},     {"J", A::Jump},     {"L", A::RotateLeft},
                    {"R", A::RotateRight}, {"S", A::Sticker}};
                bool known = false;
                for (const auto& [name, action] : moves) {
                    if (step == name) {
                        Act(action);
                        known = true;
                    }
                }
                ASSERT_TRUE(known) << "no such step";
            }
            RunUntilIdle();
            // A step off the grid must end in Error. From Tile(3,3) facing East, three forward
            // steps reach column 6 and a fourth one fails.
            ASSERT_EQ(field->GetGameState(), fails ? GameState::Error : GameState::OnIdle);
        }
    }

    void Undo(bool compare) {
        // Read before the tap, because the undo brings the game back to idle and the comparison
        // still has to know which kind of undo it was.
        const bool inError = field->GetGameState() == GameState::Error;
        // A copy of the list from before the tap. Its pointers are compared later but not
        // followed, as the undo may have removed their drawings.
        const std::vector<DrawningHandlerW4*> before = DrawingManagerW4Play::INSTANCE().Drawings();
        const std::int32_t commands = logic->MainProcedure().CommandsCount();
        ASSERT_GT(commands, 1) << "nothing to undo";
        Raise("Program-commands-container-click", representation->Console()->GetLastOccupiedContainer());
        // An action takes two entries in the main program, so undoing one brings a count of 8 down
        // to 6.
        EXPECT_EQ(logic->MainProcedure().CommandsCount(), commands - 2) << "one action undone";
        const std::vector<DrawningHandlerW4*> after = DrawingManagerW4Play::INSTANCE().Drawings();
        // The first drawing must still be the same object, which shows that the undo kept it. With
        // no drawing before or after the undo there is nothing to compare.
        if (!before.empty() && !after.empty()) {
            EXPECT_EQ(after.front(), before.front()) << "the paper was drawn again from nothing";
        }
        EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
        if (compare) {
            ExpectAsAFullReplay(inError);
        }
    }

    // What the undo left, then the same after a reset and a replay of the whole history and
    // what the undo's tap does after it (in Error the failed actions' tap).
    void ExpectAsAFullReplay(bool inError = false) {
        // Both recordings come after the same number of settling frames; without them, drawings
        // still being removed or a robot still turning would show up as differences.
        runtime.RunFrames(SETTLE_FRAMES);
        const ConfigDict undone = State();
        const engine::Bitmap undoneShot = Shot();

        representation->ResetScene(false);
        logic->ResetScene(false);
        // The history is read after the logic's reset, so that reset has to keep it: it is what
        // the replay draws from.
        for (const auto& command : logic->GetRobotCommandsHisotry(false)) {
            representation->AddCommand(command);
        }
        representation->ExecuteAllInstructions();
        // The reset logic is told where the robot now stands, since the state compares the last
        // visited tile as well.
        logic->AddToVisitedTiles(field->GetNearestTile());
        if (!inError) {
            representation->SetActionButtonsToInitSettings();
            representation->CheckAndSetVisibilityForFillButton(false);
            representation->ResetCounterForSelectingExecutingCommand();
        }
        // What the console tap does after the redraw: the buttons follow the main program.
        const std::int32_t stickers = logic->MainProcedure().GetCountOfSelectedAction(A::Sticker);
        if (auto* sticker = representation->GetActionButtonHandler<ActionStickerButtonHandlerW4>()) {
            sticker->SetSpriteIconAction(stickers % 2 == 0);
        }
        representation->SetEnalbedOrDisabledAfterUndoClick(stickers);
        runtime.RunFrames(SETTLE_FRAMES);

        const ConfigDict replayed = State();
        EXPECT_EQ(undone, replayed) << "undone:   " << undone.dump() << "\nreplayed: "
                                    << replayed.dump();
        const engine::Bitmap replayedShot = Shot();
        ASSERT_EQ(undoneShot.Width(), replayedShot.Width());
        int differing = 0;
        for (int y = 0; y < undoneShot.Height(); ++y) {
            for (int x = 0; x < undoneShot.Width(); ++x) {
                const engine::Color32 a = undoneShot.GetPixel(x, y);
                const engine::Color32 b = replayedShot.GetPixel(x, y);
                // The match is exact in all four channels, with no tolerance, so a single pixel
                // off by one fails the test.
                differing += (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << "pixels that differ between the undone and replayed scene";
        // An empty result means the checker found no difference.
        EXPECT_FALSE(PlayInvariants::ReplayDrawsTheSame(*field).has_value());
    }

    // The drawings, the segments' materials, the drawing state, the robot, the logic's place
    // and the buttons.
    ConfigDict State() const {
        // One string for a line drawing, one letter for a segment: "-s-" is a line whose middle
        // segment has the sticker material. Other drawings are skipped here.
        ConfigDict segments = ConfigDict::array();
        for (DrawningHandlerW4* drawing : DrawingManagerW4Play::INSTANCE().Drawings()) {
            if (const auto* line = dynamic_cast<const LineDrawingHandlerW4*>(drawing)) {
                std::string kinds;
                for (const LineRendererHandlerW4* segment : line->RoundLineRenderers()) {
                    kinds += segment->HasStickerMaterial() ? 's' : '-';
                }
                segments.push_back(kinds);
            }
        }
        const RobotHandlerW4Play& robot = *field->Robot();
        const auto point = [](engine::Vector3 p) { return ConfigDict::array({p.x, p.y, p.z}); };
        ConfigDict buttons = ConfigDict::array();
        for (const ActionButtonHandlerW4* button : representation->ActionButtons()) {
            buttons.push_back(std::string(EnumName(button->ActionType())) +
                              (button->IsEnabled() ? " on" : " off"));
        }
        ConfigDict state{
            {"drawings", PlayStateDump::Drawings(*field)},
            {"segments", segments},
            {"pen", DrawingStateDump::Colour(representation->ActLineColor())},
            {"width", representation->ActLineWidth()},
            {"fill", DrawingStateDump::Colour(representation->ActFillColor())},
            {"stamp", representation->StampRefNumber()},
            {"stickers", representation->StickersCount()},
            {"newLine", representation->CreateNewLine()},
            {"replicate", representation->ReplicateLastPoint()},
            {"pin", representation->IsPushPinShown()},
            {"indicator", representation->IsFillColorIndicatorShown()},
            {"robot", point(robot.LocalPosition())},
            {"heading", std::string(EnumName(robot.Heading()))},
            {"animation", robot.ActualAnimation()},
            {"tile", logic->LastVisitedTile()->gameObject()->name()},
            {"logicStickers", logic->AllStickerCount()},
            {"buttons", buttons}};
        // The place is recorded just while the pin is shown, so a hidden pin's leftover position
        // cannot make two equal scenes differ.
        if (representation->IsPushPinShown()) {
            state["pinAt"] = point(representation->PushPin()->Position());
        }
        if (representation->IsFillColorIndicatorShown()) {
            state["indicatorAt"] = point(representation->FillColorIndicator()->Position());
        }
        return state;
    }

    // The scene as its camera shows it, without the robot: its particles live their own time.
    engine::Bitmap Shot() {
        engine::Camera* camera = engine::Camera::main();
        EXPECT_NE(camera, nullptr);
        if (camera == nullptr) {
            return engine::Bitmap(0, 0);
        }
        engine::GameObject* robot = field->Robot()->gameObject();
        // The robot is switched off just for the picture and on again before a frame can run. Its
        // place, heading and animation are compared in State instead.
        robot->SetActive(false);
        engine::Bitmap shot = camera->RenderToBitmap(SHOT_WIDTH, SHOT_HEIGHT);
        robot->SetActive(true);
        return shot;
    }
};

TEST_F(UndoRedrawTest, AnUndoLeavesWhatAFullReplayOfTheHistoryDraws) {
    struct Case {
        const char* name;
        std::string program;
    };
    // In the failing case the robot stands in column 6 after the first undo; L L F R R takes it
    // back to column 5 facing East. Proc1's first forward step then reaches column 6 and its
    // second leaves the grid. In the last case, lower-case undos come before a compared one
    // because a comparison redraws the scene: without it, an undo works on what the undo before it
    // left.
    const std::vector<Case> cases{
        {"lines, turns and a filled square, undone one by one",
         "F L F L F L F fill U U F U U F R F U"},
        {"oblique lines between pins, undone inside and after",
         "F S F R F U F S U U F L F S U S U U U"},
        {"stamps, pen colour and width between lines",
         "stamp F pen F width stamp F U U F U stamp U U U"},
        {"jumps, a call of a procedure with its own pins and stamps",
         "J L L J L L P1 U P1 F U U L L F U"},
        {"drags between lines", "F d 2 2 F R F U d 4 5 U U F U"},
        {"a step off the grid, and a call that fails after its first step",
         "F F F F! U L L F R R P1! U F U"},
        {"many actions, then many undos at once",
         "F L F L F L F fill L J pen F S F R F S stamp width F d 4 2 F L F P1 "
         "u u u u u u u u U u u u u u U"},
    };
    for (const bool speed : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (speed ? ", speed" : ", normal"));
            // The task is loaded afresh for a case, so no drawings or history carry over from the
            // one before.
            Load(Widen);
            representation->SetGameSpeed(speed);
            Run(c.program);
            // A failed ASSERT inside Run returns from Run alone, so the test has to stop itself
            // here.
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
}

TEST_F(UndoRedrawTest, AfterACleanedPaperAnUndoDrawsTheWholeHistoryAgain) {
    Load(Widen);
    representation->SetGameSpeed(true);
    Run("F F L F");
    Raise("Clean-drawings-click");
    // The cleaned drawings are checked after a frame has run, which gives their removal time to
    // happen.
    runtime.Step();
    ASSERT_TRUE(DrawingManagerW4Play::INSTANCE().Drawings().empty());
    Run("F");
    // The tap is raised directly because Undo expects the first drawing to survive, while here the
    // paper is meant to be drawn again.
    Raise("Program-commands-container-click", representation->Console()->GetLastOccupiedContainer());
    // The paper the history draws, not the cleaned one: the three forward steps before the undone
    // one form one line again.
    const std::vector<DrawningHandlerW4*> drawings = DrawingManagerW4Play::INSTANCE().Drawings();
    ASSERT_EQ(drawings.size(), 1u);
    // Four points for three steps: the start at Tile(3,3), then Tile(3,4), Tile(3,5) and, after
    // the left turn, Tile(2,5).
    EXPECT_EQ(dynamic_cast<LineDrawingHandlerW4*>(drawings.front())->Points().size(), 4u);
    ExpectAsAFullReplay();
}

}  // namespace
}  // namespace zefo
