#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/EventManager.h"
#include "framework/HandlerFactory.h"
#include "framework/LayerOrderManager.h"
#include "framework/Singleton.h"

namespace zefo {

// The services of the current scene, one holder per process. Each scene's GameEngineHandler
// replaces the handler factory, the event manager and the sorting layer list when the scene
// loads; the previous scene's event manager goes with all its registrations. The layer order
// lists are not per scene: they stay for the process.
class GameEngine final : public Singleton<GameEngine> {
public:
    // Creates nodes and handlers from class keys; a default factory when none was set.
    zefo::HandlerFactory& HandlerFactory();
    void SetHandlerFactory(std::unique_ptr<zefo::HandlerFactory> handlerFactory);

    // The event manager of the current scene; an empty one when none was set yet.
    zefo::EventManager& EventManager();
    void SetEventManager(std::unique_ptr<zefo::EventManager> eventManager);

    // The sorting layer names of the current scene, back to front; a name's index is its rank
    // in hit-testing.
    const std::vector<std::string>& SortingLayerList() const { return _sortingLayerList; }
    void SetSortingLayerList(std::vector<std::string> sortingLayerList) {
        _sortingLayerList = std::move(sortingLayerList);
    }

    // The order lists by layer name; made empty on first read and kept for the process.
    zefo::LayerOrderManager& LayerOrderManager();

private:
    friend class Singleton<GameEngine>;
    GameEngine() = default;

    std::unique_ptr<zefo::HandlerFactory> _handlerFactory;
    std::unique_ptr<zefo::EventManager> _eventManager;
    std::vector<std::string> _sortingLayerList;
    std::unique_ptr<zefo::LayerOrderManager> _layerOrderManager;
};

}  // namespace zefo
