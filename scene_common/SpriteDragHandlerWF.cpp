/*
 * Moves an object's sprite renderers to the drag layer for the length of a drag and back
 * afterwards. The list filled at the start is the only record of the original layers, and the end
 * empties it for the next drag.
 */
#include "scene_common/SpriteDragHandlerWF.h"

#include <algorithm>

#include "framework/EventTrigger.h"

namespace zefo {

bool SpriteDragHandlerWF::OnDragStart(engine::Vector2 position) {
    DragHandlerWF::OnDragStart(position);
    auto& remembered = _spriteRendererToOriginalSortingLayerNameDict;
    for (engine::SpriteRenderer* renderer :
         gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // On a second start without an end, the renderer already reports "Drag"; storing that
        // would lose its real layer.
        const bool known =
            std::any_of(remembered.begin(), remembered.end(),
                        [renderer](const auto& entry) { return entry.first.Get() == renderer; });
        if (!known) {
            remembered.emplace_back(renderer, renderer->sortingLayerName());
        }
        renderer->SetSortingLayerName(DRAG_SORTING_LAYER);
    }
    return true;
}

bool SpriteDragHandlerWF::OnDragEnd(engine::Vector2 position, Interactable* dropInteractable) {
    for (const auto& [renderer, layerName] : _spriteRendererToOriginalSortingLayerNameDict) {
        // A renderer destroyed during the drag is skipped.
        if (engine::SpriteRenderer* living = renderer.Get()) {
            living->SetSortingLayerName(layerName);
        }
    }
    // Cleared before the event, so listeners find the layers restored and the record empty.
    _spriteRendererToOriginalSortingLayerNameDict.clear();
    if (!_eventName.empty()) {
        TriggerNodeEvent(_eventName, _eventCommand, gameObjectHandler.Get());
    }
    return DragHandlerWF::OnDragEnd(position, dropInteractable);
}

void SpriteDragHandlerWF::Bind(engine::FieldBinder& binder) {
    DragHandlerWF::Bind(binder);
    binder.Field("eventName", _eventName);
    binder.Field("eventCommand", _eventCommand);
    binder.Field("gameObjectHandler", gameObjectHandler);
}

}  // namespace zefo
