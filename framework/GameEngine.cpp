#include "framework/GameEngine.h"

#include "framework/GameFrameworkEventManager.h"

namespace zefo {

zefo::HandlerFactory& GameEngine::HandlerFactory() {
    if (!_handlerFactory) {
        _handlerFactory = std::make_unique<zefo::HandlerFactory>();
    }
    return *_handlerFactory;
}

void GameEngine::SetHandlerFactory(std::unique_ptr<zefo::HandlerFactory> handlerFactory) {
    _handlerFactory = std::move(handlerFactory);
}

zefo::EventManager& GameEngine::EventManager() {
    // Before any scene installed one (tools, tests), events go to an empty manager rather than
    // through a null one.
    if (!_eventManager) {
        _eventManager = std::make_unique<GameFrameworkEventManager>();
    }
    return *_eventManager;
}

void GameEngine::SetEventManager(std::unique_ptr<zefo::EventManager> eventManager) {
    _eventManager = std::move(eventManager);
}

zefo::LayerOrderManager& GameEngine::LayerOrderManager() {
    if (!_layerOrderManager) {
        _layerOrderManager = std::make_unique<zefo::LayerOrderManager>();
    }
    return *_layerOrderManager;
}

}  // namespace zefo
