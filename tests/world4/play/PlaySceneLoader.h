/*
 * Lays out a throwaway data folder holding one unit of two tasks and runs the engine on it, so
 * that tests can drive the packaged play scene from its files. PlayData writes the folder and
 * removes it again; the fixture points the runtime there, fixes the language and registers the
 * components. A test may first swap a task with WriteTask, then calls LoadPlayScene, which steps
 * the runtime until the field reports its load as ended.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/WidgetTree.h"
#include "framework/ConfigDict.h"
#include "framework/FrameworkComponents.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/SceneCommonComponents.h"
#include "tests/world4/play/PlayTestSupport.h"
#include "world4/display/World4DisplayComponents.h"
#include "world4/drawing/DrawingComponents.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/play/PlayComponents.h"

namespace zefo::testing {

namespace fs = std::filesystem;

inline void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A data folder of one unit made of the fixture tasks, with the task texts in English.
class PlayData {
public:
    // The process id in the name keeps test processes that run at once out of each other's folder.
    // Within one process the path is the same each time, so only one PlayData may live at a time.
    PlayData() : _root(fs::temp_directory_path() / ("zefo-play-" + std::to_string(::getpid()))) {
        // Leftovers must go first, since copy_file throws when its target exists.
        fs::remove_all(_root);
        const fs::path fixtures = PlayDataRoot();
        fs::create_directories(_root / "world4/unitA");
        fs::copy_file(fixtures / "Task01.json", _root / "world4/unitA/01.json");
        fs::copy_file(fixtures / "Field01.json", _root / "world4/unitA/02.json");
        WriteFile(_root / "FilesStructure/Structure.json",
                  R"({"world4": {"unitA": ["01", "02"]}})");
        WriteFile(_root / "Localization/languages.json", R"({"en-gb": "English"})");
        WriteFile(_root / "Localization/text_en-gb.json",
                  R"({"(task-code)world4_A_01": "Draw the house.#Then the tree.",
                      "(task-code)world4_A_02": "Walk to the sunflower."})");
    }
    ~PlayData() { fs::remove_all(_root); }
    PlayData(const PlayData&) = delete;
    PlayData& operator=(const PlayData&) = delete;

    const fs::path& Root() const { return _root; }
    // Replaces a task of the unit.
    void WriteTask(const std::string& name, const ConfigDict& task) const {
        // The name "01" overwrites 01.json. Structure.json is not touched, so a new name would not
        // be listed in the unit.
        WriteFile(_root / "world4/unitA" / (name + ".json"), task.dump(2));
    }

private:
    fs::path _root;
};

// The play scene as the game loads it: the packaged scene file and art over the data folder,
// stepped until the task is built.
class LoadedPlaySceneTest : public ::testing::Test {
protected:
    LoadedPlaySceneTest()
        : runtime(engine::RuntimeSettings{fs::path(ZEFO_SOURCE_DIR) / "resources", data.Root(),
                                          1.0 / 60.0}),
          input(runtime) {
        // Set before any scene loads; the code matches the key in languages.json and the name of
        // the text file that PlayData wrote.
        LocalizationManager::SetSystemLanguageSource([] { return std::string("en-gb"); });
        engine::RegisterRenderComponents(runtime.registry());
        engine::RegisterAnimComponents(runtime.registry());
        engine::RegisterInputComponents(runtime.registry());
        RegisterFrameworkComponents(runtime.registry());
        RegisterSceneCommonComponents(runtime.registry());
        RegisterPlayComponents(runtime.registry());
        RegisterWorld4DrawingComponents(runtime.registry());
        RegisterWorld4DisplayComponents(runtime.registry());
        engine::RegisterUiComponents(runtime.registry());  // the mail form
    }

    // Loads the scene and steps until its task load has ended (file reads are on a worker).
    FieldHandlerW4Play* LoadPlayScene() {
        runtime.LoadSceneNow("World4");
        FieldHandlerW4Play* field = nullptr;
        // The limit is wall time, because the worker's reads take a varying number of steps.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < giveUp) {
            runtime.Step();
            field = FindField();
            if (field != nullptr && field->IsLevelLoadEnded()) {
                runtime.Step();
                return field;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // ADD_FAILURE does not end the test, so callers must check for null before using the
        // field.
        ADD_FAILURE() << "the task was not loaded";
        return nullptr;
    }

    // Looks at the components of root objects only, and gives null while no root carries the
    // field.
    FieldHandlerW4Play* FindField() {
        for (engine::GameObject* root : runtime.activeScene().GetRootGameObjects()) {
            if (auto* field = root->GetComponent<FieldHandlerW4Play>()) {
                return field;
            }
        }
        return nullptr;
    }

    // The order matters: the runtime is built from data.Root(), and as members are destroyed in
    // reverse, the folder outlives both the runtime and the input module.
    PlayData data;
    engine::Runtime runtime;
    engine::InputModule input;
};

}  // namespace zefo::testing
