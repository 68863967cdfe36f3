#pragma once

#include <filesystem>
#include <string>

#include "app/GameComponents.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/WidgetTree.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/GlobalData.h"
#include "tests/framework/InputTestSupport.h"
#include "tests/support/HeadlessPlay.h"
#include "world4/task/GameConfigW4.h"

namespace zefo::testing {

inline std::filesystem::path EditorResources() {
    return HeadlessPlay::Resources();
}

// The editor scene's services over the game's templates, with input and a camera: a list of
// drawings (a toggle group) and a drawings container at the origin.
class EditorTest : public InputTest {
protected:
    EditorTest() : InputTest(EditorResources()) {
        RegisterGameComponents(runtime.registry());
        std::vector<std::string> layers = PlayLayers();
        layers.insert(layers.begin() + 1, "UnderTiles");
        runtime.activeScene().SetSortingLayers(layers);
        GameEngine::INSTANCE().SetSortingLayerList(layers);
        GlobalData::INSTANCE().SetItem("scene-mode", SceneMode::Admin);
        GameConfigW4::INSTANCE().SetPlaygroundScale(1.0f);
        toggleGroup = runtime.CreateGameObject("DrawingsList")->AddComponent<engine::ToggleGroup>();
        container = runtime.CreateGameObject("DrawingsContainer");
    }

    // Both objects are created through the runtime, and the fixture never deletes them.
    engine::ToggleGroup* toggleGroup = nullptr;
    engine::GameObject* container = nullptr;
};

}  // namespace zefo::testing
