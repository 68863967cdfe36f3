/*
 * Plays through the World4 scene and checks its header, the stepping between tasks, the way back
 * to the menu, pausing and the layout of the task text. Commands go in as events or keys, and the
 * results are read from the scene's objects by path. Moving to another task reloads the scene and
 * replaces its root, so a test must carry on with the root that Navigate returns. Failures come
 * back in two ways, as exceptions thrown through the event call or as logged errors, and the tests
 * tell them apart.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextRenderer.h"
#include "framework/FrameworkException.h"
#include "framework/GameEngine.h"
#include "framework/GameException.h"
#include "framework/GlobalData.h"
#include "framework/InputController.h"
#include "scene_common/FieldHandlerW.h"
#include "scene_common/FileManager.h"
#include "tests/scene_common/SceneRootTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using engine::Key;

class FieldHandlerWTest : public SceneRootTest {
protected:
    // An object that isn't found counts as inactive, so a false result covers both cases.
    bool Active(const std::string& path) const {
        const engine::GameObject* object = runtime.Find(path);
        return object != nullptr && object->activeInHierarchy();
    }
    // Looks at the renderer's own switch, not at whether the object is active. The path must lead
    // to an object with a sprite renderer, as nothing is checked for null here.
    bool Shown(const std::string& path) const {
        return runtime.Find(path)->GetComponent<engine::SpriteRenderer>()->enabled();
    }
    std::string Text(const std::string& path) const {
        return runtime.Find(path)->GetComponent<engine::TextRenderer>()->text();
    }
    void Raise(const std::string& eventName) {
        GameEngine::INSTANCE().EventManager().TriggerEventCommand(eventName, "");
    }
    // Raises the event and runs frames until the reloaded scene has its task.
    FieldHandlerW& Navigate(const std::string& eventName) {
        // The reference is taken before the event and turns false when the old root is destroyed.
        // Without that test the wait would end at once, because the old root has long finished its
        // own load.
        const engine::ObjectRef<FieldHandlerW> before(runtime.FindFirstComponent<FieldHandlerW>());
        Raise(eventName);
        EXPECT_TRUE(StepUntil(runtime, [this, &before] {
            FieldHandlerW* now = runtime.FindFirstComponent<FieldHandlerW>();
            return !before && now != nullptr && now->IsLevelLoadEnded();
        }));
        // The root is looked up again since the old one is gone; references obtained before the
        // call must not be used any more.
        return *runtime.FindFirstComponent<FieldHandlerW>();
    }
};

TEST_F(FieldHandlerWTest, TheHeaderFollowsTheTaskAndNavigationStopsAtTheEnds) {
    FieldHandlerW& first = Enter<FieldHandlerW>("World4");
    EXPECT_EQ(first.LevelDictionary()->at("task"), "01");
    // The header shows the number without its leading zero, so the file name 01 becomes 1.
    EXPECT_EQ(Text("Field/TaskNumber"), "1");
    EXPECT_EQ(Text("Field/UnitLabel"), "A");
    EXPECT_FALSE(Active("Field/PrevButton"));
    EXPECT_TRUE(Active("Field/NextButton"));
    EXPECT_TRUE(Shown("Field/Star")) << "task type 2";
    EXPECT_FALSE(Shown("Field/Workbook"));
    // The exception passes through the event call to whoever raised it, which is why a plain try
    // block around Raise can catch it.
    try {
        Raise("Previous-task");
        ADD_FAILURE() << "no failure before the first task";
    } catch (const FrameworkException& e) {
        EXPECT_STREQ(e.what(), "Can't go for previous file.");
    }

    FieldHandlerW& second = Navigate("Next-task");
    EXPECT_EQ(second.LevelDictionary()->at("task"), "02");
    EXPECT_TRUE(Active("Field/PrevButton"));
    EXPECT_TRUE(Shown("Field/Workbook"));
    EXPECT_FALSE(Shown("Field/Star"));

    FieldHandlerW& third = Navigate("Next-task");
    EXPECT_EQ(third.LevelDictionary()->at("task"), "03");
    EXPECT_FALSE(Active("Field/NextButton"));
    try {
        Raise("Next-task");
        ADD_FAILURE() << "no failure after the last task";
    } catch (const FrameworkException& e) {
        EXPECT_STREQ(e.what(), "Can't go for next file.");
    }
    // The failed step must not move the current task, or the reload that follows would open
    // something else than 03.
    EXPECT_EQ(FileManager::INSTANCE().GetTrimFileName(false), "03");

    EXPECT_EQ(Navigate("Reload-task").LevelDictionary()->at("task"), "03");
    EXPECT_EQ(Navigate("Previous-task").LevelDictionary()->at("task"), "02");
}

TEST_F(FieldHandlerWTest, BackToAMissingMenuSceneIsLoggedAndThePlayGoesOn) {
    Enter<FieldHandlerW>("World4");
    engine::LogCapture captured;
    Raise("Back-to-menu");
    // The scene change isn't finished inside the event call, so a few frames pass before the
    // outcome is read.
    runtime.RunFrames(3);
    EXPECT_EQ(runtime.activeScene().name(), "World4");
    EXPECT_EQ(captured.Count(engine::LogLevel::Error, "Can't load scene (TasksMenu)"), 1u);
    EXPECT_EQ(GlobalData::INSTANCE().GetItemOrThrow<WorldEnum>("world-name"), WorldEnum::World4);

    // With the scene file now present the same event succeeds, which shows that the earlier
    // failure left nothing blocked.
    WriteWorldScene("TasksMenu", "RecordingFieldHandler", R"("sceneMode": "Menu")");
    Raise("Back-to-menu");
    runtime.Step();
    EXPECT_EQ(runtime.activeScene().name(), "TasksMenu");
}

TEST_F(FieldHandlerWTest, SpacePausesAndResumes) {
    Enter<FieldHandlerW>("World4");
    const InputController* controller = runtime.FindFirstComponent<InputController>();
    PressKeys({Key::Space});
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(controller->IsFrozen());
    // Frames go on while the time scale is 0, and the pause must hold until the next key press
    // instead of flipping back by itself.
    runtime.RunFrames(5);  // still paused without a key
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    PressKeys({Key::Space});
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(controller->IsFrozen());
}

TEST_F(FieldHandlerWTest, PausingWithoutAnInputControllerFails) {
    FieldHandlerW& root = Enter<FieldHandlerW>("World4");
    // Pausing has to freeze the controller too, so a scene without an active one is an error for
    // the caller and not a silent half pause.
    runtime.Find("Field/Input")->SetActive(false);
    try {
        root.SetPause(true);
        ADD_FAILURE() << "no failure";
    } catch (const FrameworkException& e) {
        EXPECT_STREQ(e.what(), "Input controller doesn't exist.");
    }
}

TEST_F(FieldHandlerWTest, AWorldSceneWithoutAWorldFails) {
    WriteWorldScene("World4", "FieldHandlerW", R"("sceneMode": "Play")");
    // The message appears while the scene is being loaded, so the capture starts before the load
    // and no frame is stepped.
    engine::LogCapture captured;
    runtime.LoadSceneNow("World4");
    EXPECT_TRUE(captured.Contains("Attribute _worldName can't be None definied."));
}

TEST_F(FieldHandlerWTest, TaskTextWrapsToItsRoomAtTheLargestReadableSize) {
    FieldHandlerW& root = Enter<FieldHandlerW>("World4");
    const auto* mesh = runtime.Find("Field/TaskText")->GetComponent<engine::TextRenderer>();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    camera->SetPixelSize(1280, 800);
    // Read after the pixel size is set, since the pixels per unit depend on it and the room and
    // the preferred letter size are both derived from it.
    const float ppu = camera->GetView().PixelsPerUnit();
    const int preferred = static_cast<int>(std::lround(0.5f * ppu));
    engine::TextRasterizer& font = engine::RenderResources::Get().Text();
    const int roomWidth = static_cast<int>(std::floor(FieldHandlerW::TASK_TEXT_ROOM.width * ppu));

    // Twelve times two words make 131 characters with the spaces, about as long as the 130 letters
    // of the unbreakable case. What differs is whether the text can be wrapped.
    std::string words;
    for (int i = 0; i < 12; ++i) {
        words += (words.empty() ? "" : " ") + std::string("Zefo walks");
    }
    struct Case {
        std::string text;
        bool fits;
        bool shrinks;
    };
    const std::vector<Case> cases = {
        {"a", true, false},
        {words, true, true},                     // wrapped between words, smaller letters
        {std::string(130, 'y'), false, true},    // one word wider than the room
        {"a", true, false},                      // from the text's own size, not the last one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 12));
        root.SetTaskText(c.text);
        const TaskTextLayout::Result& layout = root.TaskTextLayoutResult();
        EXPECT_EQ(layout.fits, c.fits);
        EXPECT_GE(layout.pixelSize, 20) << "never smaller than a child reads at 1280 x 800";
        EXPECT_EQ(layout.pixelSize < preferred, c.shrinks);
        // The layout counts in pixels and the renderer in world units, hence the division.
        EXPECT_FLOAT_EQ(mesh->fontSize(), layout.pixelSize / ppu);
        std::string shown;
        for (const std::string& line : layout.lines) {
            shown += (shown.empty() ? "" : "\n") + line;
            if (c.fits) {
                // The width is checked just for texts that fit; a single word wider than the room
                // runs over even at the smallest size.
                EXPECT_LE(font.LineWidth(line, layout.pixelSize), roomWidth) << line;
            }
        }
        EXPECT_EQ(mesh->text(), shown);
    }
    // A # in the text forces a line break and isn't shown itself.
    root.SetTaskText("a#b");
    EXPECT_EQ(root.TaskTextLayoutResult().lines, (std::vector<std::string>{"a", "b"}));
    root.SetTaskText(words);
    EXPECT_GT(root.TaskTextLayoutResult().lines.size(), 2u);

    // A smaller window lays the text out again, with its own smallest size.
    camera->SetPixelSize(1024, 768);
    root.SetTaskText(std::string(130, 'y'));
    runtime.RunFrames(1);
    // The word can't fit, so the layout ends at its smallest size. That size follows the window:
    // 20 pixels at a width of 1280 become 20 * 1024 / 1280 = 16.
    EXPECT_EQ(root.TaskTextLayoutResult().pixelSize, 16);
}

}  // namespace
}  // namespace zefo
