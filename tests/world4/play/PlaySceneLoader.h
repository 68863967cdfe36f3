#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputModule.h"
#include "framework/ConfigDict.h"
#include "scene_common/LocalizationManager.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/world4/play/PlayTestSupport.h"
#include "world4/play/FieldHandlerW4Play.h"

namespace zefo::testing {

namespace fs = std::filesystem;

// A data folder of one unit made of the fixture tasks, with the task texts in English.
class PlayData {
public:
    PlayData() {
        const fs::path fixtures = PlayDataRoot();
        _folder.Copy(fixtures / "Task01.json", "world4/unitA/01.json");
        _folder.Copy(fixtures / "Field01.json", "world4/unitA/02.json");
        _folder.Put("FilesStructure/Structure.json", R"({"world4": {"unitA": ["01", "02"]}})");
        _folder.Put("Localization/languages.json", R"({"en-gb": "English"})");
        _folder.Put("Localization/text_en-gb.json",
                    R"({"(task-code)world4_A_01": "Draw the house.#Then the tree.",
                      "(task-code)world4_A_02": "Walk to the sunflower."})");
    }

    const fs::path& Root() const { return _folder.Path(); }
    // Replaces a task of the unit.
    void WriteTask(const std::string& name, const ConfigDict& task) const {
        _folder.Put("world4/unitA/" + name + ".json", task.dump(2));
    }

private:
    engine::testing::TemporaryFolder _folder;
};

// The play scene as the game loads it: the packaged scene file and art over the data folder,
// stepped until the task is built.
class LoadedPlaySceneTest : public ::testing::Test {
protected:
    LoadedPlaySceneTest() {
        LocalizationManager::SetSystemLanguageSource([] { return std::string("en-gb"); });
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

    PlayData data;
    HeadlessPlay play{{.data = data.Root(), .input = true}};
    engine::Runtime& runtime = play.runtime();
    engine::InputModule& input = play.inputModule();
};

}  // namespace zefo::testing
