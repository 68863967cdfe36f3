#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Collider2D.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/WidgetTree.h"
#include "framework/FrameworkComponents.h"
#include "framework/GlobalData.h"
#include "scene_common/FieldHandlerWF.h"
#include "scene_common/FileManager.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/MenuRandom.h"
#include "scene_common/SceneCommonComponents.h"
#include "tests/scene_common/SceneCommonTestSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace zefo::testing {

// ZEFO_SOURCE_DIR has to be defined by the build as a string.
inline std::filesystem::path ShippedResources() {
    return std::filesystem::path(ZEFO_SOURCE_DIR) / "resources";
}

// The game's own menu scenes and templates over a data folder of the test's own: the
// languages English and Slovak with the menu texts, and the units given to WriteUnits.
class MenuSceneTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the folder exists and the components
    // are registered. The files still come in time, because no scene is loaded before Enter.
    MenuSceneTest() {
        Put("Localization/languages.json", R"({"en-gb": "English", "sk-sk": "Slovenčina"})");
        Put("Localization/text_en-gb.json",
            R"({"menu_world4": "Draw with Zefo", "menu_quit": "Quit",
                "menu_choose-hat": "Pick a hat to start!"})");
        Put("Localization/text_sk-sk.json",
            R"({"menu_world4": "Kresli so Zefom", "menu_quit": "Koniec",
                "menu_choose-hat": "Vyber si klobúk a začni!"})");
        WriteUnits({"unitA", "unitB", "unitC"});
        // With a fixed language the tests give the same result on a machine set to another one.
        LocalizationManager::SetSystemLanguageSource([] { return std::string("en-GB"); });
    }
    ~MenuSceneTest() override {
        LocalizationManager::SetSystemLanguageSource({});
        MenuRandom::SetSource({});
    }

    void Put(const std::string& relative, const std::string& content) const {
        const std::filesystem::path path = folder.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of the statement and a
        // later read sees the whole file. An existing file is overwritten.
        std::ofstream(path, std::ios::binary) << content;
    }
    // A structure of world4 listing task "01" for each unit.
    void WriteUnits(const std::vector<std::string>& units) const {
        std::string structure = R"({"world4": {)";
        for (std::size_t i = 0; i < units.size(); ++i) {
            // The units "unitA" and "unitB" give {"world4": {"unitA": ["01"], "unitB": ["01"]}};
            // an empty vector gives an empty world4. The file is written anew on each call, so a
            // later call replaces the constructor's three units instead of adding to them.
            structure += (i == 0 ? "" : ", ") + ("\"" + units[i] + R"(": ["01"])");
        }
        Put("FilesStructure/Structure.json", structure + "}}");
    }

    // Loads the scene and runs frames until its bootstrap has brought both managers up and
    // what it made then has started.
    template <class Root>
    Root& Enter(const std::string& scene) {
        runtime.LoadSceneNow(scene);
        EXPECT_TRUE(StepUntil(runtime, [] {
            return LocalizationManager::INSTANCE().IsInitialize() &&
                   FileManager::INSTANCE().IsInitialize();
        }));
        runtime.RunFrames(2);
        Root* root = runtime.FindFirstComponent<Root>();
        EXPECT_NE(root, nullptr);
        return *root;
    }

    std::string Text(const std::string& path) const {
        const engine::GameObject* object = runtime.Find(path);
        EXPECT_NE(object, nullptr) << path;
        // A missing object has already failed the test above; the empty string lets the caller's
        // own comparison still run.
        return object == nullptr ? "" : object->GetComponent<engine::TextRenderer>()->text();
    }

    // A press and a release on the object's collider centre, a frame each.
    void Tap(const engine::GameObject& object) {
        // The collider may sit on a child of the object. A failed ASSERT leaves just this
        // function, so the test itself goes on after a tap that couldn't be made.
        const auto* collider = object.GetComponentInChildren<engine::Collider2D>();
        ASSERT_NE(collider, nullptr) << object.name();
        const auto centre = collider->WorldCenter();
        ASSERT_TRUE(centre.has_value());
        const auto screen = engine::WorldToScreen(*centre);
        ASSERT_TRUE(screen.has_value());
        inputModule.input().InjectButtonDown(engine::MouseButton::Left, *screen);
        // The frame between press and release lets the scene see the button down before it goes
        // up.
        runtime.Step();
        inputModule.input().InjectButtonUp(engine::MouseButton::Left, *screen);
        runtime.Step();
    }

    // The order of these members matters: the runtime takes its data path from the folder, and the
    // input module and the registration need the runtime. Destruction runs the other way, so the
    // folder outlasts the runtime.
    engine::testing::TemporaryFolder folder;
    engine::Runtime runtime{engine::RuntimeSettings{ShippedResources(), folder.Path(), 1.0 / 60.0}};
    engine::InputModule inputModule{runtime};
    // A member initializer is used so that registration happens before the constructor body and
    // before any scene that names these component types is loaded.
    bool registered = [this] {
        engine::RegisterRenderComponents(runtime.registry());
        engine::RegisterInputComponents(runtime.registry());
        engine::RegisterAnimComponents(runtime.registry());
        engine::RegisterUiComponents(runtime.registry());
        RegisterFrameworkComponents(runtime.registry());
        RegisterSceneCommonComponents(runtime.registry());
        return true;
    }();
};

}  // namespace zefo::testing
