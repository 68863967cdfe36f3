#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/GameObjectHandler.h"
#include "scene_common/DragHandlerWF.h"

namespace zefo {

// A scene drag handler that lifts every picture of its object (descendants included) onto the
// "Drag" layer while dragged; at the end it puts each back on its own layer, raises
// (eventName, eventCommand) with the configured node when the name is not empty, and then ends
// the drag as the base does. Template fields: "eventName", "eventCommand", "gameObjectHandler"
// and the drag handler's.
class SpriteDragHandlerWF : public DragHandlerWF {
public:
    static constexpr const char* DRAG_SORTING_LAYER = "Drag";

    bool OnDragStart(engine::Vector2 position) override;
    bool OnDragEnd(engine::Vector2 position, Interactable* dropInteractable) override;

    void SetEvent(std::string eventName, std::string eventCommand) {
        _eventName = std::move(eventName);
        _eventCommand = std::move(eventCommand);
    }
    void SetGameObjectHandler(GameObjectHandler* handler) { gameObjectHandler = handler; }

    void Bind(engine::FieldBinder& binder) override;

protected:
    std::string _eventName;
    std::string _eventCommand;
    engine::ObjectRef<GameObjectHandler> gameObjectHandler;

private:
    // A renderer already lifted keeps the layer it had first.
    std::vector<std::pair<engine::ObjectRef<engine::SpriteRenderer>, std::string>>
        _spriteRendererToOriginalSortingLayerNameDict;
};

}  // namespace zefo
