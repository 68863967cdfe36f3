/*
 * Drives a scene root through whole scenes in a running engine and checks what comes out: camera
 * size, the task it loads, logged messages, scene switches and screenshot files. A test first
 * arranges the data folder or the global items, then loads a scene, steps frames or presses keys,
 * and at last reads the root, the camera or the log. RecordingFieldHandler stands in where the
 * number of level calls matters. What a scene reads at its start has to be in place before the
 * stepping, so the order of these steps counts.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/FrameworkException.h"
#include "framework/GameEngine.h"
#include "framework/GlobalData.h"
#include "framework/InputController.h"
#include "scene_common/DestroyHandler.h"
#include "scene_common/FieldHandlerWF.h"
#include "scene_common/FileManager.h"
#include "tests/framework/InputTestSupport.h"
#include "tests/scene_common/SceneRootTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using engine::Key;

using FieldHandlerWFTest = SceneRootTest;

// The view is kept wide enough for 16:10. At 800 x 600 the aspect is 1.333, so the half height
// grows by 1.6 / 1.333 = 1.2, from 5.4 to 6.48. At 1920 x 1080 the aspect is 1.778, already wider
// than 1.6, and the size stays 5.4 without an event.
TEST_F(FieldHandlerWFTest, NarrowScreensWidenTheCameraAndTellTheBlockerOnce) {
    struct Case {
        int width;
        int height;
        float size;
        int events;
    };
    const std::vector<Case> cases = {
        {1280, 800, 5.4f, 0},   // exactly 16:10
        {800, 600, 6.48f, 1},   // 4:3
        {1920, 1080, 5.4f, 0},  // 16:9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Loading the scene again for each case brings back the default camera, so one case can't
        // hand its widened size to the next.
        runtime.LoadSceneNow("World4");
        EventLog log;
        // Listening has to begin before the start step, since the event under test is raised in
        // that step.
        log.Listen("Main-camera-update-size");
        engine::Camera* camera = engine::Camera::main();
        camera->SetPixelSize(c.width, c.height);
        runtime.Step();  // the start step
        EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-5f);
        EXPECT_EQ(static_cast<int>(log.events.size()), c.events);
        if (c.events > 0) {  // the blocker follows the widened view
            const engine::Vector2 box =
                runtime.Find("Blocker")->GetComponent<engine::BoxCollider2D>()->size();
            // The orthographic size is half the view's height, so the 4:3 case expects a box 12.96
            // high and 12.96 * 1.333 = 17.28 wide.
            EXPECT_NEAR(box.y, 2.0f * c.size, 1e-4f);
            EXPECT_NEAR(box.x, 2.0f * c.size * camera->aspect(), 1e-4f);
        }
    }
}

// A window resized or a tablet turned after the start: the camera follows the new shape.
TEST_F(FieldHandlerWFTest, TheCameraFollowsAScreenThatChangesShape) {
    runtime.LoadSceneNow("World4");
    engine::Camera* camera = engine::Camera::main();
    camera->SetPixelSize(1280, 800);
    // This start step at 16:10 runs before the log listens, so the two events counted at the end
    // come from the later changes alone.
    runtime.Step();
    EventLog log;
    log.Listen("Main-camera-update-size");
    camera->SetPixelSize(1024, 768);
    runtime.Step();
    EXPECT_NEAR(camera->orthographicSize(), 6.48f, 1e-5f);
    camera->SetPixelSize(1920, 1080);
    runtime.Step();
    EXPECT_NEAR(camera->orthographicSize(), 5.4f, 1e-5f) << "back to the default on a wide screen";
    // One more step with an unchanged shape; an event raised per frame instead of per change would
    // make the count three.
    runtime.Step();
    EXPECT_EQ(log.events.size(), 2u) << "once per change";
}

// Three different names tell the sources apart: 01 is the default of the first scene, 02 the
// default written for the second, and 03 the task made current in between. Getting 03 shows that a
// current task wins over the scene's default.
TEST_F(FieldHandlerWFTest, TheFirstPlaySceneLoadsItsDefaultTaskAndALaterSceneKeepsTheCurrentOne) {
    FieldHandlerWF& first = Enter<FieldHandlerWF>("World4Admin");
    ASSERT_TRUE(first.LevelDictionary().has_value());
    EXPECT_EQ(first.LevelDictionary()->at("task"), "01");
    EXPECT_EQ(GlobalData::INSTANCE().GetItemOrThrow<SceneMode>("scene-mode"), SceneMode::Admin);

    FileManager::INSTANCE().SetFilePath("world4/unitA", "03");
    // A scene whose default is another task still opens the current one.
    WriteWorldScene("World4Admin", "RecordingFieldHandler",
                    R"("sceneMode": "Admin", "levelDefaultFileName": "02")");
    const auto& second = Enter<RecordingFieldHandler>("World4Admin");
    ASSERT_TRUE(second.LevelDictionary().has_value());
    EXPECT_EQ(second.LevelDictionary()->at("task"), "03");
    EXPECT_EQ(second.loadLevelCalls, 1);
}

TEST_F(FieldHandlerWFTest, ANewLevelRequestSkipsTheTaskFileAndMenusNeverReadOne) {
    // The scene is loaded here without stepping on, because the create-new-level item has to be
    // set before the steps in which the root decides between a new level and a task file.
    runtime.LoadSceneNow("World4Admin");
    GlobalData::INSTANCE().SetItem("create-new-level", true);
    ASSERT_TRUE(StepUntil(runtime, [this] { return LoadEnded(); }));
    const auto& admin = *runtime.FindFirstComponent<RecordingFieldHandler>();
    EXPECT_EQ(admin.createNewLevelCalls, 1);
    EXPECT_EQ(admin.loadLevelCalls, 0);
    EXPECT_FALSE(admin.LevelDictionary().has_value());

    // The item outlives the scene change, so it is taken away first; the zero counts of the menu
    // then come from its scene mode and not from a leftover request.
    GlobalData::INSTANCE().RemoveItem("create-new-level");
    const auto& menu = Enter<RecordingFieldHandler>("MainScreen");
    // Ten frames give a load that was started by mistake the time to show up in the counters.
    runtime.RunFrames(10);
    EXPECT_EQ(menu.loadLevelCalls + menu.createNewLevelCalls, 0);
    EXPECT_FALSE(menu.IsLevelLoadEnded());
    EXPECT_EQ(GlobalData::INSTANCE().GetItemOrThrow<SceneMode>("scene-mode"), SceneMode::Menu);
}

TEST_F(FieldHandlerWFTest, ATaskFileThatIsNotJsonEndsTheLoadWithAMessage) {
    // The text breaks off after a key, so parsing fails although the file itself can be read. The
    // load still has to end, with no dictionary and no level call, or a caller waiting for the end
    // would hang.
    folder.Put("data/world4/unitA/01.json", "{\"game-config\": ");
    engine::LogCapture captured;
    const auto& root = Enter<RecordingFieldHandler>("World4Admin");
    EXPECT_FALSE(root.LevelDictionary().has_value());
    EXPECT_EQ(root.loadLevelCalls, 0);
    EXPECT_EQ(captured.Count(engine::LogLevel::Error,
                             "Task file (world4/unitA/01.json) can't be opened: JSON file"),
              1u);
    // The scene goes on: the developer keys still work.
    PressKeys({Key::LeftAlt, Key::LeftControl, Key::A});
    EXPECT_EQ(runtime.activeScene().name(), "World4");
}

TEST_F(FieldHandlerWFTest, AMissingTaskFileLeavesTheSceneWithoutATask) {
    std::filesystem::remove(DataPath("world4/unitA/01.json"));
    engine::LogCapture captured;
    const auto& root = Enter<RecordingFieldHandler>("World4Admin");
    EXPECT_EQ(root.loadLevelCalls, 0);
    EXPECT_FALSE(root.LevelDictionary().has_value());
    // At least one warning has to name the file; how many are written is left open, unlike the
    // exact count for a broken file.
    EXPECT_GE(captured.Count(engine::LogLevel::Warning, "01.json"), 1u);
}

TEST_F(FieldHandlerWFTest, AnEmptyDefaultTaskFailsTheFirstPlayScene) {
    WriteWorldScene("World4Admin", "RecordingFieldHandler",
                    R"("sceneMode": "Admin", "levelDefaultFileName": "")");
    // The capture has to exist before the scene is loaded, or a message written during the load
    // would be missed.
    engine::LogCapture captured;
    runtime.LoadSceneNow("World4Admin");
    const char* message =
        "In FieldHandler: _levelDefaultDirPath or levelDefaultFileName are empty.";
    EXPECT_TRUE(StepUntil(runtime, [&] { return captured.Contains(message); }));
    // The task load is not left waiting for a default that never comes.
    EXPECT_TRUE(StepUntil(runtime, [this] { return LoadEnded(); }));
    EXPECT_EQ(runtime.FindFirstComponent<RecordingFieldHandler>()->loadLevelCalls, 0);
}

TEST_F(FieldHandlerWFTest, FreezeEventsFreezeTheInputControllerBelowTheRoot) {
    Enter<FieldHandlerWF>("World4Admin");
    const InputController* controller = runtime.FindFirstComponent<InputController>();
    EventManager& events = GameEngine::INSTANCE().EventManager();
    events.TriggerEventCommand("Freeze-events", "");
    EXPECT_TRUE(controller->IsFrozen());
    events.TriggerEventCommand("Unfreeze-events", "");
    EXPECT_FALSE(controller->IsFrozen());

    // With its object inactive the controller is no longer found. The freeze event then logs one
    // error and returns, whereas SetPause throws in the same situation.
    runtime.Find("Field/Input")->SetActive(false);
    engine::LogCapture captured;
    events.TriggerEventCommand("Freeze-events", "");
    EXPECT_EQ(captured.Count(engine::LogLevel::Error, "Can't find input controller"), 1u);
}

// The keys toggle between the play scene and its admin twin, so pressing them twice ends where it
// began. The menu scene has no such twin and stays active.
TEST_F(FieldHandlerWFTest, AltControlASwitchesBetweenPlayAndEditorOnly) {
    Enter<FieldHandlerWF>("World4Admin");
    PressKeys({Key::LeftControl, Key::A});  // without Alt nothing
    EXPECT_EQ(runtime.activeScene().name(), "World4Admin");
    PressKeys({Key::LeftAlt, Key::LeftControl, Key::A});
    EXPECT_EQ(runtime.activeScene().name(), "World4");
    PressKeys({Key::LeftAlt, Key::LeftControl, Key::A});
    EXPECT_EQ(runtime.activeScene().name(), "World4Admin");

    Enter<FieldHandlerWF>("MainScreen");
    PressKeys({Key::LeftAlt, Key::LeftControl, Key::A});
    EXPECT_EQ(runtime.activeScene().name(), "MainScreen");
}

TEST_F(FieldHandlerWFTest, ASwitchToAMissingSceneIsLoggedAndTheSceneGoesOn) {
    // The target scene's file is removed before the keys are pressed, so the load fails at the
    // switch. The old scene must survive this with its event listeners intact, which the freeze
    // event at the end proves.
    std::filesystem::remove(folder.Path() / "res/Scenes/World4.json");
    Enter<FieldHandlerWF>("World4Admin");
    engine::LogCapture captured;
    PressKeys({Key::LeftAlt, Key::LeftControl, Key::A});
    EXPECT_EQ(runtime.activeScene().name(), "World4Admin");
    EXPECT_EQ(captured.Count(engine::LogLevel::Error, "Can't load scene (World4)"), 1u);
    // Still answering: the freeze events reach the same root.
    GameEngine::INSTANCE().EventManager().TriggerEventCommand("Freeze-events", "");
    EXPECT_TRUE(runtime.FindFirstComponent<InputController>()->IsFrozen());
}

TEST_F(FieldHandlerWFTest, ScreenshotsGoToTheirOwnFilesAndTheTransparentOneLosesTheBackground) {
    Enter<FieldHandlerWF>("World4Admin");
    // A small fixed size makes the expected picture width and height known and gives the pixel
    // positions below their meaning: (2, 2) is a corner and (80, 50) the centre.
    engine::Camera::main()->SetPixelSize(160, 100);
    const auto* paper = runtime.Find("Paper")->GetComponent<engine::SpriteRenderer>();

    PressKeys({Key::LeftAlt, Key::LeftControl, Key::I});
    EXPECT_TRUE(std::filesystem::exists(DataPath("Screenshot.png")));
    EXPECT_FALSE(std::filesystem::exists(DataPath("Screenshot-v2.png")));
    std::string error;
    const engine::Bitmap plain = engine::Bitmap::Load(DataPath("Screenshot.png"), error);
    // An assertion that stops the test, since reading pixels makes no sense when the picture
    // couldn't be loaded; the loader's error text is printed with it.
    ASSERT_EQ(plain.Width(), 160) << error;
    // The paper was hidden for the shot: the corner shows the camera's own background.
    EXPECT_EQ(plain.GetPixel(2, 2), (engine::Color32{51, 102, 153, 255}));
    EXPECT_FALSE(paper->enabled());
    // Twenty frames of 1/60 s are about 0.33 s, which is past the 0.25 s.
    runtime.RunFrames(20);  // 0.25 s later it is back
    EXPECT_TRUE(paper->enabled());

    // The first picture is deleted so that finding it again would prove that the Shift variant
    // writes both files.
    std::filesystem::remove(DataPath("Screenshot.png"));
    PressKeys({Key::LeftAlt, Key::LeftControl, Key::LeftShift, Key::I});
    EXPECT_FALSE(std::filesystem::exists(DataPath("Screenshot.png")));
    const engine::Bitmap picture = engine::Bitmap::Load(DataPath("Screenshot-v2.png"), error);
    ASSERT_EQ(picture.Width(), 160) << error;
    ASSERT_EQ(picture.Height(), 100);
    EXPECT_EQ(picture.GetPixel(2, 2).a, 0) << "the background is transparent";
    EXPECT_EQ(picture.GetPixel(80, 50), (engine::Color32{200, 40, 40, 255})) << "the dot stays";
    EXPECT_NE(runtime.Find("Main Camera/WhiteBackgroundCamera"), nullptr);
    EXPECT_NE(runtime.Find("Main Camera/BlackBackgroundCamera"), nullptr);
    // Two more cameras now hang below the main one, and neither may take over as the main camera.
    EXPECT_EQ(engine::Camera::main()->gameObject()->name(), "Main Camera");
    runtime.RunFrames(20);
    EXPECT_TRUE(paper->enabled());
}

// Where black and white renders agree, the pixel is opaque; the more they differ, the more
// transparent it is. For 128 over black and 255 over white, alpha is 255 - (255 - 128) = 128, and
// the colour is 128 * 255 / 128 = 255. With 0 and 255 alpha is 0, and the colour is expected as 0
// instead of a division by zero.
TEST(FieldHandlerWFPixels, AlphaComesFromTheRedChannelOverBlackAndWhite) {
    struct Case {
        engine::Color32 black;
        engine::Color32 white;
        engine::Color32 expected;
    };
    const std::vector<Case> cases = {
        {{128, 64, 0, 255}, {128, 64, 0, 255}, {128, 64, 0, 255}},  // opaque keeps its colour
        {{0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 0}},       // nothing drawn
        {{128, 128, 128, 255}, {255, 255, 255, 255}, {255, 255, 255, 128}},  // 50 % white
    };
    // Each case is one pixel of a one-row picture, so x is the case's index and a single call
    // computes them all.
    engine::Bitmap black(static_cast<int>(cases.size()), 1);
    engine::Bitmap white(static_cast<int>(cases.size()), 1);
    for (int x = 0; x < static_cast<int>(cases.size()); ++x) {
        black.SetPixel(x, 0, cases[x].black);
        white.SetPixel(x, 0, cases[x].white);
    }
    const engine::Bitmap output = FieldHandlerWF::CalculateOutputTexture(black, white);
    for (int x = 0; x < static_cast<int>(cases.size()); ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(output.GetPixel(x, 0), cases[x].expected);
    }
}

TEST_F(FieldHandlerWFTest, DestroyHandlerRemovesItsObjectAfterItsTimer) {
    Enter<FieldHandlerWF>("World4Admin");
    engine::GameObject* bubble = runtime.CreateGameObject("Bubble");
    bubble->AddComponent<DestroyHandler>()->SetTimer(0.5f);
    // The frames stay below the timer of 0.5 s; the 12 that follow bring the sum to 36 frames or
    // 0.6 s, which is past it.
    runtime.RunFrames(24);  // 0.4 s
    EXPECT_NE(runtime.Find("Bubble"), nullptr);
    runtime.RunFrames(12);
    EXPECT_EQ(runtime.Find("Bubble"), nullptr);
}

}  // namespace
}  // namespace zefo
