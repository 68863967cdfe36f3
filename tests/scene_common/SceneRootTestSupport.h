#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/InputModule.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderComponents.h"
#include "framework/FrameworkComponents.h"
#include "scene_common/FieldHandlerWF.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/SceneCommonComponents.h"
#include "tests/scene_common/SceneCommonTestSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace zefo::testing {

// A scene root that records what the bootstrap handed it.
class RecordingFieldHandler final : public FieldHandlerWF {
public:
    void LoadLevel(const ConfigDict& levelDict) override {
        // The base still does the real load, so IsLevelLoadEnded can come true for this root and
        // Enter can finish. The count goes up after the base call has returned.
        FieldHandlerWF::LoadLevel(levelDict);
        ++loadLevelCalls;
    }
    // Unlike LoadLevel, this doesn't pass the call on to the base: no level is created, the
    // request is just counted.
    void CreateNewLevel() override { ++createNewLevelCalls; }

    int loadLevelCalls = 0;
    int createNewLevelCalls = 0;
};

// Scenes and a data folder of the test's own, in one temporary folder: "res" holds the scenes
// and a picture, "data" the languages, the structure and the tasks of world4/unitA (01 to 03,
// each naming itself under "task").
class SceneRootTest : public ::testing::Test {
protected:
    SceneRootTest() {
        folder.Put("data/Localization/languages.json",
                   R"({"en-gb": "English", "sk-sk": "Slovenčina"})");
        folder.Put("data/Localization/text_en-gb.json", R"({"world_next": "Next"})");
        folder.Put("data/Localization/text_sk-sk.json", R"({"world_next": "Ďalej"})");
        folder.Put("data/FilesStructure/Structure.json",
                   R"({"world4": {"unitA": ["01", "02", "03"]}})");
        // The three tasks differ in their game-config, so a test can tell from the settings as
        // well as from the "task" name which one was loaded.
        PutTask("01", R"({"task-type": 2})");
        PutTask("02", R"({"workbook-connection": true})");
        PutTask("03", "{}");
        WritePicture("res/Pics/Solid/solid.png", {200, 40, 40, 255});
        // The last argument is spliced into the root component as JSON members. The three scenes
        // cover the modes Play, Admin and Menu; the mode also decides what Enter waits for.
        WriteWorldScene("World4", "FieldHandlerW", R"("sceneMode": "Play", "worldName": "World4")");
        WriteWorldScene("World4Admin", "RecordingFieldHandler", R"("sceneMode": "Admin")");
        WriteWorldScene("MainScreen", "RecordingFieldHandler", R"("sceneMode": "Menu")");
        LocalizationManager::SetSystemLanguageSource([] { return std::string("en-GB"); });
    }
    ~SceneRootTest() override { LocalizationManager::SetSystemLanguageSource({}); }

    // The config is inserted as raw JSON, so it must be a complete value. PutTask("03", "{}")
    // writes {"task": "03", "game-config": {}}.
    void PutTask(const std::string& name, const std::string& gameConfig) const {
        folder.Put("data/world4/unitA/" + name + ".json",
                   R"({"task": ")" + name + R"(", "game-config": )" + gameConfig + "}");
    }

    void WritePicture(const std::string& relative, engine::Color32 colour) const {
        const std::filesystem::path path = folder.Path() / relative;
        // The folder is made before the picture is saved into it. The scenes refer to
        // res/Pics/Solid/solid.png as texture "Pics/Solid" with the name "solid", so moving the
        // file means changing the scene text too.
        std::filesystem::create_directories(path.parent_path());
        std::string error;
        ASSERT_TRUE(engine::Bitmap(8, 8, colour).SavePng(path, error)) << error;
    }

    // A scene as the game's world scenes are laid out: a camera, the root with the header and
    // the input controller below it, a full-screen blocker, an opaque background tagged
    // "Background" and a small opaque sprite in the middle.
    void WriteWorldScene(const std::string& name, const std::string& rootType,
                         const std::string& rootFields,
                         const std::string& rootName = "Field") const {
        // These fields are added for FieldHandlerW alone; for other roots the string is empty. The
        // values are the names of child objects in the scene below, so renaming a child there
        // means renaming it here. The text opens with a comma because it follows
        // "levelDefaultFileName".
        const std::string header = rootType == "FieldHandlerW" ? R"(,
            "taskTextTextmesh": "TaskText", "taskFileNameTextmesh": "TaskNumber",
            "tasksSetNameTextMesh": "UnitLabel", "nextTaskButton": "NextButton",
            "prevTaskButton": "PrevButton", "workbookIcon": "Workbook", "starIcon": "Star")"
                                                               : "";
        // The scene is joined from raw strings around the root's name, type and fields. A comma is
        // put before rootFields in every case, so it must hold at least one member and have no
        // comma at either end. For the Admin scene the component ends in "levelDefaultFileName":
        // "01", "sceneMode": "Admin". The children are written for each root type, whether or not
        // the root refers to them.
        const std::string scene = R"({
  "handler": "FieldEngineHandlerWF",
  "objects": [
    {"name": "Main Camera", "tag": "MainCamera",
     "transform": {"position": {"x": 0, "y": 0, "z": -10}},
     "components": [{"type": "Camera", "orthographicSize": 5.4,
                     "backgroundColor": {"r": 0.2, "g": 0.4, "b": 0.6, "a": 1}}]},
    {"name": ")" + rootName + R"(",
     "components": [{"type": ")" + rootType +
                                  R"(", "levelDefaultDirPath": "world4/unitA",
                     "levelDefaultFileName": "01")" +
                                  header + ", " + rootFields + R"(}],
     "children": [
       {"name": "Input", "components": [{"type": "InputController"}]},
       {"name": "TaskText", "components": [{"type": "TextRenderer", "fontSize": 0.5}]},
       {"name": "TaskNumber", "components": [{"type": "TextRenderer"}]},
       {"name": "UnitLabel", "components": [{"type": "TextRenderer"}]},
       {"name": "NextButton", "components": [{"type": "GraphicButtonHandler"}]},
       {"name": "PrevButton", "components": [{"type": "GraphicButtonHandler"}]},
       {"name": "Workbook", "components": [
         {"type": "SpriteRenderer", "sprite": {"texture": "Pics/Solid", "name": "solid"}},
         {"type": "SpriteHandler"}]},
       {"name": "Star", "components": [
         {"type": "SpriteRenderer", "sprite": {"texture": "Pics/Solid", "name": "solid"}},
         {"type": "SpriteHandler"}]}
     ]},
    {"name": "Blocker", "components": [{"type": "StopConsumerHandler"}]},
    {"name": "Paper", "tag": "Background",
     "transform": {"position": {"x": 0, "y": 0, "z": 5}, "scale": {"x": 100, "y": 100}},
     "components": [
       {"type": "SpriteRenderer", "sprite": {"texture": "Pics/Solid", "name": "solid"}},
       {"type": "SpriteHandler"}]},
    {"name": "Dot",
     "transform": {"position": {"x": 0, "y": 0, "z": 0}, "scale": {"x": 10, "y": 10}},
     "components": [
       {"type": "SpriteRenderer", "sprite": {"texture": "Pics/Solid", "name": "solid"},
        "sortingOrder": 1}]}
  ]
})";
        // The data files go below "data", but scenes go below "res", which is the runtime's
        // resource folder.
        folder.Put("res/Scenes/" + name + ".json", scene);
    }

    // Loads the scene and runs frames until its task load ended (menus: until the managers
    // are up).
    template <class Root>
    Root& Enter(const std::string& scene) {
        runtime.LoadSceneNow(scene);
        // The root is there right after LoadSceneNow, before a frame has run. It is looked up
        // again for the return value, so the caller gets the root present once the frames are
        // done.
        Root* root = runtime.FindFirstComponent<Root>();
        EXPECT_NE(root, nullptr);
        EXPECT_TRUE(StepUntil(runtime, [this] { return LoadEnded(); }));
        return *runtime.FindFirstComponent<Root>();
    }
    bool LoadEnded() {
        // The lookup is by base class, which lets one wait serve different root types. Without a
        // root the answer is false, so the caller keeps stepping until its frames run out.
        FieldHandlerWF* root = runtime.FindFirstComponent<FieldHandlerWF>();
        if (root == nullptr) {
            return false;
        }
        // A menu scene is not waited on for a level; there the FileManager being up is enough. In
        // other modes the root itself reports the end of its load.
        return root->GetSceneMode() == SceneMode::Menu ? FileManager::INSTANCE().IsInitialize()
                                                       : root->IsLevelLoadEnded();
    }

    // One frame with the keys held down (and released the frame after).
    void PressKeys(std::initializer_list<engine::Key> keys) {
        // All keys go down before the step, so the scene sees them held together in one frame, as
        // a key combination needs. The second step lets it see the release too, so a call takes
        // two frames.
        for (engine::Key key : keys) {
            inputModule.input().InjectKeyDown(key);
        }
        runtime.Step();
        for (engine::Key key : keys) {
            inputModule.input().InjectKeyUp(key);
        }
        runtime.Step();
    }

    std::filesystem::path DataPath(const std::string& relative) const {
        return folder.Path() / "data" / relative;
    }

    // The order of these members matters: the runtime's settings use the folder's path, and the
    // input module and the registration use the runtime.
    engine::testing::TemporaryFolder folder;
    engine::Runtime runtime{
        engine::RuntimeSettings{folder.Path() / "res", folder.Path() / "data", 1.0 / 60.0}};
    engine::InputModule inputModule{runtime};
    bool registered = [this] {
        engine::RegisterRenderComponents(runtime.registry());
        engine::RegisterInputComponents(runtime.registry());
        RegisterFrameworkComponents(runtime.registry());
        RegisterSceneCommonComponents(runtime.registry());
        // The name has to equal the "type" that the scene text gives its root, or the Admin and
        // menu scenes would not get this class.
        runtime.registry().Register<RecordingFieldHandler>("RecordingFieldHandler");
        return true;
    }();
};

}  // namespace zefo::testing
