/*
 * Gives tests a runtime without a window, with paths built from the ZEFO_SOURCE_DIR macro. The
 * constructor registers the components first and then sets up input, services, sorting layers and
 * scene mode. The factory, event manager and mode go into the GameEngine and GlobalData
 * singletons, not into the runtime.
 */
#include "tests/support/HeadlessPlay.h"

#include <memory>

#include "app/GameComponents.h"
#include "framework/FieldEngineHandlerWF.h"
#include "framework/GameEngine.h"
#include "framework/GameFrameworkEventManager.h"
#include "framework/GlobalData.h"
#include "framework/HandlerFactory.h"

namespace zefo::testing {

std::filesystem::path HeadlessPlay::SourceRoot() {
    return std::filesystem::path(ZEFO_SOURCE_DIR);
}

std::filesystem::path HeadlessPlay::Resources() {
    return SourceRoot() / "resources";
}

std::filesystem::path HeadlessPlay::ShippedData() {
    return SourceRoot() / "data";
}

HeadlessPlay::HeadlessPlay(const Setup& setup)
    : _runtime(engine::RuntimeSettings{Resources(), setup.data, FRAME}) {
    RegisterGameComponents(_runtime.registry());
    if (setup.input) {
        _input.emplace(_runtime);
    }
    // Copied because the SceneHandler case may fill in the list, while setup is const.
    std::vector<std::string> layers = setup.layers;
    switch (setup.services) {
        case Services::None:
            break;
        case Services::Fresh:
            GameEngine::INSTANCE().SetHandlerFactory(std::make_unique<HandlerFactory>());
            GameEngine::INSTANCE().SetEventManager(std::make_unique<GameFrameworkEventManager>());
            GameEngine::INSTANCE().SetSortingLayerList({});
            break;
        case Services::SceneHandler:
            _runtime.CreateGameObject("Services")->AddComponent<FieldEngineHandlerWF>();
            // Layers named in the setup win over the list GameEngine holds.
            if (layers.empty()) {
                layers = GameEngine::INSTANCE().SortingLayerList();
            }
            break;
    }
    // With no layers from either source, the scene keeps the ones it has.
    if (!layers.empty()) {
        _runtime.activeScene().SetSortingLayers(layers);
    }
    if (setup.mode) {
        GlobalData::INSTANCE().SetItem("scene-mode", *setup.mode);
    }
}

}  // namespace zefo::testing
