#include "framework/GameEngineHandler.h"

#include "framework/GameEngine.h"
#include "framework/GameFrameworkEventManager.h"

namespace zefo {

void GameEngineHandler::Awake() {
    GameEngine& engine = GameEngine::INSTANCE();
    engine.SetHandlerFactory(OnGetHandlerFactory());
    engine.SetEventManager(OnGetEventManager());
    engine.SetSortingLayerList(OnGetSortingLayerList());
    Handler::Awake();
}

std::unique_ptr<HandlerFactory> GameEngineHandler::OnGetHandlerFactory() {
    return std::make_unique<HandlerFactory>();
}

std::unique_ptr<EventManager> GameEngineHandler::OnGetEventManager() {
    return std::make_unique<GameFrameworkEventManager>();
}

std::vector<std::string> GameEngineHandler::OnGetSortingLayerList() {
    return {};
}

}  // namespace zefo
