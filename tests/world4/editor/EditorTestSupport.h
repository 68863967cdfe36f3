#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetTree.h"
#include "framework/GlobalData.h"
#include "scene_common/LocalizationManager.h"
#include "tests/scene_common/SceneCommonTestSupport.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/TemporaryFolder.h"
#include "world4/editor/FieldHandlerW4Admin.h"

namespace zefo::testing {

// The game's own editor scene and templates over a data folder of the test's own: two
// languages, the structure of one empty unit (world4/unitA) and its folder.
class EditorSceneTest : public ::testing::Test {
protected:
    EditorSceneTest() {
        folder.Put("data/Localization/languages.json",
                   R"({"en-gb": "English", "de-de": "Deutsch"})");
        folder.Put("data/Localization/text_en-gb.json", R"({"world_next": "Next"})");
        folder.Put("data/Localization/text_de-de.json", R"({"world_next": "Weiter"})");
        folder.Put("data/FilesStructure/Structure.json", R"({"world4": {"unitA": []}})");
        std::filesystem::create_directories(DataPath("world4/unitA"));
        LocalizationManager::SetSystemLanguageSource([] { return std::string("en-GB"); });
    }
    ~EditorSceneTest() override { LocalizationManager::SetSystemLanguageSource({}); }

    // Opens the editor on a new grid of rows x columns cells (the request the create button
    // makes), and runs frames until the grid stands.
    FieldHandlerW4Admin& NewGrid(int rows, int columns) {
        GlobalData::INSTANCE().SetItem("create-new-level", true);
        GlobalData::INSTANCE().SetItem<std::int32_t>("tiles-rows", rows);
        GlobalData::INSTANCE().SetItem<std::int32_t>("tiles-columns", columns);
        return EnterUntilGrid();
    }

    // Loads the editor scene and runs frames until its task load ended and a grid stands.
    FieldHandlerW4Admin& EnterUntilGrid() {
        runtime.LoadSceneNow("World4Admin");
        EXPECT_TRUE(StepUntil(runtime, [this] {
            FieldHandlerW4Admin* root = runtime.FindFirstComponent<FieldHandlerW4Admin>();
            return root != nullptr && root->IsLevelLoadEnded() && !root->Tiles().empty();
        })) << "no grid";
        runtime.Step();
        return Root();
    }

    // Runs frames until the scene was loaded again and its grid stands.
    FieldHandlerW4Admin& AfterReload(FieldHandlerW4Admin* before) {
        // The old root may be freed and a new one made at its address: its reference tells.
        const engine::ObjectRef<FieldHandlerW4Admin> old(before);
        EXPECT_TRUE(StepUntil(runtime, [this, &old] {
            FieldHandlerW4Admin* root = runtime.FindFirstComponent<FieldHandlerW4Admin>();
            return !old && root != nullptr && root->IsLevelLoadEnded() && !root->Tiles().empty();
        })) << "the scene was not loaded again with a grid";
        runtime.Step();
        return Root();
    }

    FieldHandlerW4Admin& Root() { return *runtime.FindFirstComponent<FieldHandlerW4Admin>(); }

    // The widget of that kind on the object of that name (the field name without "_").
    template <class W>
    W& Widget(const std::string& name) {
        for (W* widget : runtime.FindAllComponents<W>(true)) {
            if (widget->gameObject()->name() == name) {
                return *widget;
            }
        }
        ADD_FAILURE() << "no widget " << name;
        throw std::runtime_error("no widget " + name);
    }

    std::filesystem::path DataPath(const std::string& relative) const {
        return folder.Path() / "data" / relative;
    }
    std::string DataText(const std::string& relative) const {
        return engine::testing::TemporaryFolder::Slurp(DataPath(relative));
    }

    engine::testing::TemporaryFolder folder;
    HeadlessPlay play{{.data = folder.Path() / "data", .input = true}};
    engine::Runtime& runtime = play.runtime();
    engine::InputModule& inputModule = play.inputModule();
};

}  // namespace zefo::testing
