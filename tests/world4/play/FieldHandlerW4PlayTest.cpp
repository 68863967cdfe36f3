/*
 * Loads the play scene from task records written to the test's data folder and checks the field it
 * builds, from the tiles, robot, drawings and header to the drag icon. The tests follow one order:
 * edit the fixture record if needed, write it, load the scene, then read the field or send it
 * named events through the game engine's event manager. Events such as Error-feedback or Mail-open
 * change game state, time scale and input together, so the tests read several of these after one
 * event. Effects that come later are reached by stepping the runtime a fixed number of frames
 * instead of waiting in real time.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/FrameworkComponents.h"
#include "framework/GameEngine.h"
#include "framework/GlobalData.h"
#include "framework/InputController.h"
#include "scene_common/FileManager.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/SceneCommonComponents.h"
#include "scene_common/TileHandlerW4.h"
#include "scene_common/VisualTileHandlerW4.h"
#include "tests/world4/play/PlaySceneLoader.h"
#include "tests/world4/play/PlayTestSupport.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/display/World4DisplayComponents.h"
#include "world4/drawing/DrawingComponents.h"
#include "world4/drawing/DrawningHandlerW4.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/task/GameConfigW4.h"
#include "world4/play/PlayComponents.h"

namespace zefo {
namespace {

namespace fs = std::filesystem;
using FieldHandlerW4PlayTest = testing::LoadedPlaySceneTest;

TEST_F(FieldHandlerW4PlayTest, TheTaskIsBuiltUnderThePlaygroundWithTheRobotOnItsHomeTile) {
    // Without a procedure opened on start, so the robot waits awake.
    ConfigDict task = testing::LoadFixture("Task01.json");
    task["game-config"].erase("active-procedure-on-start");
    // The record must be written before the scene is loaded, because the field is built from the
    // file during loading.
    data.WriteTask("01", task);
    FieldHandlerW4Play* field = LoadPlayScene();
    ASSERT_NE(field, nullptr);
    GameObjectHandler* area = field->ScalableAreaContainer();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->gameObject()->parent()->name(), "Playground");
    EXPECT_EQ(area->gameObject()->name(), "ScalableArea");

    const auto tiles = area->gameObject()->GetComponentsInChildren<TileHandlerW4>(true);
    EXPECT_EQ(tiles.size(), 12u) << "3 x 4 grid points";
    EXPECT_FALSE(area->gameObject()->GetComponentsInChildren<VisualTileHandlerW4>(true).empty());

    RobotHandlerW4Play* robot = field->Robot();
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->gameObject()->parent()->name(), "Tile(3,1)");
    // The home tile is the one nearest to the robot: a drag that ends there only snaps back.
    ASSERT_NE(field->GetNearestTile(), nullptr);
    EXPECT_EQ(field->GetNearestTile()->gameObject()->name(), "Tile(3,1)");
    // The pen width is read from the shared configuration, which shows that loading the scene has
    // also filled GameConfigW4 from this task.
    EXPECT_FLOAT_EQ(GameConfigW4::INSTANCE().PenWidth(), 2);
    EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
    EXPECT_TRUE(robot->IsDraggable()) << "idle, and the task lets the robot be dragged";
}

// Each case puts one fault into an otherwise good task and expects the same outcome: a field that
// exists but has built nothing, with a refusal that names the file and the reason.
TEST_F(FieldHandlerW4PlayTest, ABrokenTaskBuildsNothingAndATaskWithoutRobotIsRefused) {
    // The reason is only a part of the refusal text; it is looked for anywhere in the message,
    // after the fixed beginning has been checked.
    struct Case {
        const char* name;
        std::function<void(ConfigDict&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"no configuration", [](ConfigDict& task) { task.erase("game-config"); },
         "value under key (game-config) doesn't exist"},
        {"pen width out of range", [](ConfigDict& task) { task["game-config"]["pen-width"] = 9; },
         "game-config: value under key (pen-width) is out of range"},
        {"unknown action button",
         [](ConfigDict& task) { task["action-buttons"]["children"][0]["toggle-name"] = "Fly"; },
         "action-buttons › children[0]: value under key (toggle-name)"},
        {"no robot on any tile",
         [](ConfigDict& task) {
             // The children of every tile are emptied, so the case does not depend on which tile
             // carries the robot. The tiles themselves stay, and the record is refused for the
             // missing robot alone.
             for (ConfigDict& tile : task["scalable-area"]["children"][0]["children"]) {
                 tile["children"] = ConfigDict::array();
             }
         },
         "scalable-area: the task has no robot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is read again for each case; otherwise the fault of one case would still be
        // in the record of the next and could give the wrong reason.
        ConfigDict task = testing::LoadFixture("Task01.json");
        c.spoil(task);
        data.WriteTask("01", task);
        FieldHandlerW4Play* field = LoadPlayScene();
        ASSERT_NE(field, nullptr);
        // These three pointers stay null after a refusal, so code that uses them has to check them
        // first.
        EXPECT_EQ(field->ScalableAreaContainer(), nullptr);
        EXPECT_EQ(field->Robot(), nullptr);
        EXPECT_EQ(field->ActionButtonsHolder(), nullptr);
        // This has to stop the test on failure, since the checks below dereference the optional.
        ASSERT_TRUE(field->Refusal().has_value());
        // A search backwards from position 0 can match only at position 0, so this tests that the
        // message starts with the given words.
        EXPECT_EQ(field->Refusal()->rfind("Task file (world4/unitA/01.json) can't be opened: ", 0),
                  0u)
            << *field->Refusal();
        EXPECT_NE(field->Refusal()->find(c.reason), std::string::npos) << *field->Refusal();
    }
}

// Two settings are crossed. Whether the icon is shown follows the robot's draggable flag alone,
// while its place depends on both: it moves onto the workbook's place only when the robot can be
// dragged and the workbook is off. With both off, the icon is hidden and keeps its own place.
TEST_F(FieldHandlerW4PlayTest, TheDragIconShowsADraggableRobotInTheWorkbooksPlaceWhenThatIsHidden) {
    struct Case {
        bool workbook;
        bool draggable;
        bool iconShown;
        bool onWorkbook;
    };
    const Case cases[] = {
        {true, true, true, false},
        {false, true, true, true},
        {true, false, false, false},
        {false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "workbook " << c.workbook << ", draggable " << c.draggable);
        ConfigDict task = testing::LoadFixture("Task01.json");
        task["game-config"].erase("active-procedure-on-start");  // the robot stays awake
        // The robot's record is reached by index below. The tiles are listed row by row with four
        // in a row, so Tile(3,1) is at (3 - 1) * 4 + (1 - 1) = 8, and the robot is child 1 after
        // the bush at 0. A change to the fixture's order must be followed here.
        task["game-config"]["workbook-connection"] = c.workbook;
        // Tile(3,1) carries a bush, then the robot.
        task["scalable-area"]["children"][0]["children"][8]["children"][1]["draggable"] =
            c.draggable;
        data.WriteTask("01", task);
        FieldHandlerW4Play* field = LoadPlayScene();
        ASSERT_NE(field, nullptr);
        ASSERT_NE(field->Robot(), nullptr);
        EXPECT_EQ(field->Robot()->IsDraggable(), c.draggable);
        GameObjectHandler* icon = field->DragIcon();
        ASSERT_NE(icon, nullptr);
        // Shown means that the sprite renderer is enabled; the node itself is present in all four
        // cases and can still be asked for its position.
        const auto shown = [](GameObjectHandler* node) {
            return node->gameObject()->GetComponent<engine::SpriteRenderer>()->enabled();
        };
        EXPECT_EQ(shown(icon), c.iconShown);
        engine::GameObject* workbook =
            field->gameObject()->transform()->Find("WorkbookIcon")->gameObject();
        EXPECT_EQ(workbook->GetComponent<engine::SpriteRenderer>()->enabled(), c.workbook);
        // Exact comparison is meant here: the icon has to take over the very x and y of the
        // workbook icon. Depth is left out, so the two may differ in z.
        const bool onWorkbook = icon->Position().x == workbook->transform()->position().x &&
                                icon->Position().y == workbook->transform()->position().y;
        EXPECT_EQ(onWorkbook, c.onWorkbook);
    }
}

TEST_F(FieldHandlerW4PlayTest, DrawingTemplatesAreDrawnOnTheirLayer) {
    FieldHandlerW4Play* field = LoadPlayScene();
    ASSERT_NE(field, nullptr);
    const auto drawings =
        field->ScalableAreaContainer()->gameObject()->GetComponentsInChildren<DrawningHandlerW4>(
            true);
    ASSERT_FALSE(drawings.empty());
    // Counts the sorting groups on the layer below the tiles. One is enough, since a task may also
    // have drawings on other layers.
    int underTiles = 0;
    for (DrawningHandlerW4* drawing : drawings) {
        for (engine::SortingGroup* group :
             drawing->gameObject()->GetComponentsInChildren<engine::SortingGroup>(true)) {
            underTiles += group->sortingLayerName() == "UnderTiles" ? 1 : 0;
            const auto& layers = runtime.activeScene().sortingLayers();
            EXPECT_NE(std::find(layers.begin(), layers.end(), group->sortingLayerName()),
                      layers.end())
                << group->sortingLayerName() << " must be a layer of the scene";
        }
    }
    EXPECT_GT(underTiles, 0) << "the house lies under the tiles";
    const auto& layers = runtime.activeScene().sortingLayers();
    ASSERT_GE(layers.size(), 2u);
    // The places in the list matter, not just the names: Background comes first and UnderTiles
    // directly after it.
    EXPECT_EQ(layers[0], "Background");
    EXPECT_EQ(layers[1], "UnderTiles");
}

TEST_F(FieldHandlerW4PlayTest, TheHeaderShowsTheTaskAndItsNeighbours) {
    FieldHandlerW4Play* field = LoadPlayScene();
    ASSERT_NE(field, nullptr);
    engine::GameObject* header = field->gameObject()->transform()->Find("Header")->gameObject();
    const auto text = [&](const char* name) {
        return header->transform()
            ->Find(name)
            ->gameObject()
            ->GetComponent<engine::TextRenderer>()
            ->text();
    };
    EXPECT_EQ(text("TaskText"), "Draw the house.\nThen the tree.");
    // The header shortens the names from the path world4/unitA/01.json: task 01 is shown as 1 and
    // unitA as A.
    EXPECT_EQ(text("TaskNumber"), "1");
    EXPECT_EQ(text("UnitLabel"), "A");
    const auto active = [&](const char* name) {
        return header->transform()->Find(name)->gameObject()->activeSelf();
    };
    // Task 01 has no task before it, so the button back is inactive, while the one forward leads
    // to the next task.
    EXPECT_FALSE(active("PreviousButton"));
    EXPECT_TRUE(active("NextButton"));
}

TEST_F(FieldHandlerW4PlayTest, ADraggedRobotSnapsToTheNearestTile) {
    FieldHandlerW4Play* field = LoadPlayScene();
    ASSERT_NE(field, nullptr);
    // The task opens Proc1 for writing; a drag belongs to the main program.
    GameEngine::INSTANCE().EventManager().TriggerEventCommand("Procedure-background-consumer-click",
                                                              "");
    RobotHandlerW4Play* robot = field->Robot();
    ASSERT_NE(robot, nullptr);
    // The tiles hang under a node called Tiles inside the scalable area, which is why the path has
    // two parts.
    const auto tile = [&](const std::string& name) {
        return field->ScalableAreaContainer()
            ->gameObject()
            ->transform()
            ->Find("Tiles/" + name)
            ->gameObject()
            ->GetComponent<TileHandlerW4>();
    };
    const engine::Vector3 a = tile("Tile(3,1)")->Position();
    const engine::Vector3 b = tile("Tile(3,2)")->Position();
    struct Case {
        const char* name;
        engine::Vector3 dropped;
        const char* expected;
    };
    // Grid points have z equal to y, so counting a depth of 50 would favour the upper rows over
    // Tile(3,2). At (5000, 5000) the upper right point would be the nearest by distance, yet
    // Tile(1,1) is expected: a drop that far away falls back to the first tile.
    const Case cases[] = {
        {"a little off a grid point", {b.x + 0.3f, b.y - 0.4f, 0}, "Tile(3,2)"},
        {"nearer to its own tile", {a.x + 0.2f, a.y + 0.1f, 0}, "Tile(3,1)"},
        {"depth does not count", {b.x, b.y, 50}, "Tile(3,2)"},
        {"far beyond the paper: the first tile", {5000, 5000, 0}, "Tile(1,1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the position stands in for the drag itself. The positions are absolute, so it
        // does not matter that the robot starts each case on the tile where the previous one left
        // it.
        robot->SetPosition(c.dropped);
        ASSERT_NE(field->GetNearestTile(), nullptr);
        // The nearest tile is worked out from where the robot is now, so it has to be read before
        // the end of the drag moves the robot.
        EXPECT_EQ(field->GetNearestTile()->gameObject()->name(), c.expected);
        GameEngine::INSTANCE().EventManager().TriggerEventCommand("Robot-drag-end", "");
        const engine::Vector3 snapped = tile(c.expected)->Position();
        EXPECT_NEAR(robot->Position().x, snapped.x, 1e-5f);
        EXPECT_NEAR(robot->Position().y, snapped.y, 1e-5f);
        // The drag runs as an action; the next one waits for the robot to be idle again.
        for (int frame = 0; frame < 600 && !field->IsIdle(); ++frame) {
            // The limit keeps the test from hanging if the robot never becomes idle. Nine frames
            // are 0.15 s, so 600 frames are 10 s of game time.
            runtime.Step();
        }
    }
}

TEST_F(FieldHandlerW4PlayTest, AnErrorBlocksDraggingAndSaddensTheRobotAMomentLater) {
    FieldHandlerW4Play* field = LoadPlayScene();
    ASSERT_NE(field, nullptr);
    RobotHandlerW4Play* robot = field->Robot();
    ASSERT_NE(robot, nullptr);
    GameEngine::INSTANCE().EventManager().TriggerEventCommand("Error-feedback", "");
    // The state changes and dragging stops within the event call itself, before any frame has run;
    // only the sad animation waits.
    EXPECT_EQ(field->GetGameState(), GameState::Error);
    EXPECT_FALSE(robot->IsDraggable());
    EXPECT_NE(robot->ActualAnimation(), "sad");
    // Frames last 1/60 s, so nine of them make 0.15 s, enough for the delayed animation to start.
    runtime.RunFrames(9);  // 0.15 s
    EXPECT_EQ(robot->ActualAnimation(), "sad");

    // The task opens Proc1 for writing, which blocks dragging too: the main program is active.
    field->SetGameState(GameState::Sleeping);
    GameEngine::INSTANCE().EventManager().TriggerEventCommand("Procedure-background-consumer-click",
                                                              "");
    for (GameState state : {GameState::Moving, GameState::Sleeping, GameState::OnIdle}) {
        field->SetGameState(state);
        // Of these three states only OnIdle allows dragging, and the answer follows the state at
        // once, without a step in between.
        EXPECT_EQ(robot->IsDraggable(), state == GameState::OnIdle);
    }
}

// Opening mail stops time and input together, but closing it gives them back separately: time at
// once, input about 0.15 s later.
TEST_F(FieldHandlerW4PlayTest, MailPausesTheGameAndClosingItResumesALittleLater) {
    FieldHandlerW4Play* field = LoadPlayScene();
    ASSERT_NE(field, nullptr);
    InputController* controller = field->gameObject()->GetComponentInChildren<InputController>();
    ASSERT_NE(controller, nullptr);
    EventManager& events = GameEngine::INSTANCE().EventManager();
    events.TriggerEventCommand("Mail-open", "");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(controller->IsFrozen());
    // Taps belong to the mail form: they must not end this pause, and the form is the sign.
    input.input().InjectButtonDown(engine::MouseButton::Left, {10, 10});
    runtime.Step();
    EXPECT_TRUE(controller->IsFrozen());
    // The sign belongs to the pause button's pause, so a pause caused by mail must leave it
    // inactive.
    EXPECT_FALSE(field->PausedSign()->gameObject()->activeSelf());

    events.TriggerEventCommand("Mail-close", "");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(controller->IsFrozen()) << "input comes back a moment later";
    runtime.RunFrames(9);
    EXPECT_FALSE(controller->IsFrozen());
}

// This pause differs from the one for mail: it shows a sign, and a tap on that sign is what ends
// it.
TEST_F(FieldHandlerW4PlayTest, ThePauseButtonFreezesTheGameUntilTheNextTap) {
    FieldHandlerW4Play* field = LoadPlayScene();
    ASSERT_NE(field, nullptr);
    InputController* controller = field->gameObject()->GetComponentInChildren<InputController>();
    ASSERT_NE(controller, nullptr);
    GameObjectHandler* sign = field->PausedSign();
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->gameObject()->activeSelf());
    GameEngine::INSTANCE().EventManager().TriggerEventCommand("Pause-click", "");
    runtime.Step();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(controller->IsFrozen());
    // A further step without input shows that the pause holds by itself and does not run out after
    // a frame.
    runtime.Step();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "no tap yet";
    EXPECT_TRUE(sign->gameObject()->activeSelf());

    // Touches are ignored while paused; a tap on the sign resumes.
    input.input().InjectButtonDown(engine::MouseButton::Left, {10, 10});
    input.input().InjectButtonUp(engine::MouseButton::Left, {10, 10});
    // Frames still run while the time scale is 0, so the tap beside the sign is processed here and
    // must have no effect.
    runtime.RunFrames(3);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const engine::Vector3 at = sign->Position();
    // The sign's place is in world units but taps are injected in screen points, so it is
    // converted through the camera first.
    const engine::Vector2 screen = engine::WorldToScreen({at.x, at.y}).value();
    input.input().InjectButtonDown(engine::MouseButton::Left, screen);
    input.input().InjectButtonUp(engine::MouseButton::Left, screen);
    runtime.RunFrames(3);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Here input is back within the three frames, 0.05 s, that also handle the tap.
    EXPECT_FALSE(controller->IsFrozen());
    EXPECT_FALSE(sign->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zefo
