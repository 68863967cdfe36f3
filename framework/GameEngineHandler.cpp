#include "framework/GameEngineHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/GameEngine.h"
#include "framework/GameFrameworkEventManager.h"

namespace zefo {

namespace {

// True when `inner` appears in `outer` in the same order, other names allowed between.
bool IsSubsequence(const std::vector<std::string>& inner, const std::vector<std::string>& outer) {
    auto at = outer.begin();
    for (const std::string& name : inner) {
        at = std::find(at, outer.end(), name);
        if (at == outer.end()) {
            return false;
        }
        ++at;
    }
    return true;
}

}  // namespace

void GameEngineHandler::Awake() {
    GameEngine& engine = GameEngine::INSTANCE();
    engine.SetHandlerFactory(OnGetHandlerFactory());
    engine.SetEventManager(OnGetEventManager());
    engine.SetSortingLayerList(OnGetSortingLayerList());
    // Drawing and hit-testing rank layers alike: a scene file without layers of its own takes
    // the handler's. A file may add drawing-only layers (drawings under the tiles) between the
    // handler's, but dropping or reordering one would make taps disagree with what is seen.
    if (engine::Scene* scene = gameObject()->scene(); scene != nullptr && !scene->IsPersistent()) {
        const std::vector<std::string>& layers = engine.SortingLayerList();
        if (scene->sortingLayers().empty()) {
            scene->SetSortingLayers(layers);
        } else if (!IsSubsequence(layers, scene->sortingLayers())) {
            engine::Log::Warning(
                "scene '" + scene->name() + "' lists other sorting layers than its handler " +
                engine::Runtime::Describe(*this) + "; hit-testing follows the handler");
        }
    }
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
