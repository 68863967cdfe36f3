#pragma once

#include <filesystem>
#include <string>

#include "engine/anim/AnimComponents.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/WidgetTree.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/GlobalData.h"
#include "scene_common/SceneCommonComponents.h"
#include "tests/framework/InputTestSupport.h"
#include "world4/display/World4DisplayComponents.h"
#include "world4/drawing/DrawingComponents.h"
#include "world4/editor/EditorComponents.h"
#include "world4/task/GameConfigW4.h"
#include "world4/play/PlayComponents.h"

namespace zefo::testing {

inline std::filesystem::path EditorResources() {
    return std::filesystem::path(ZEFO_SOURCE_DIR) / "resources";
}

// The editor scene's services over the game's templates, with input and a camera: a list of
// drawings (a toggle group) and a drawings container at the origin.
class EditorTest : public InputTest {
protected:
    EditorTest() : InputTest(EditorResources()) {
        engine::RegisterAnimComponents(runtime.registry());
        engine::RegisterUiComponents(runtime.registry());
        RegisterSceneCommonComponents(runtime.registry());
        RegisterWorld4DisplayComponents(runtime.registry());
        RegisterWorld4DrawingComponents(runtime.registry());
        RegisterPlayComponents(runtime.registry());
        RegisterEditorComponents(runtime.registry());
        std::vector<std::string> layers = PlayLayers();
        layers.insert(layers.begin() + 1, "UnderTiles");
        runtime.activeScene().SetSortingLayers(layers);
        GameEngine::INSTANCE().SetSortingLayerList(layers);
        GlobalData::INSTANCE().SetItem("scene-mode", SceneMode::Admin);
        GameConfigW4::INSTANCE().SetPlaygroundScale(1.0f);
        toggleGroup = runtime.CreateGameObject("DrawingsList")->AddComponent<engine::ToggleGroup>();
        container = runtime.CreateGameObject("DrawingsContainer");
    }

    engine::ToggleGroup* toggleGroup = nullptr;
    engine::GameObject* container = nullptr;
};

}  // namespace zefo::testing
