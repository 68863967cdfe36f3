/*
 * Swaps sorting layers around the base class's drag steps: the start lists each renderer with its
 * layer name, and the end replays that list and empties it.
 */
#include "framework/SpriteDragHandler.h"

#include <algorithm>

namespace zefo {

bool SpriteDragHandler::OnDragStart(engine::Vector2 position) {
    DragHandler::OnDragStart(position);
    for (engine::SpriteRenderer* renderer :
         gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
        auto& remembered = _spriteRendererToOriginalSortingLayerNameDict;
        // An entry whose renderer is gone yields null and so matches none of the renderers found
        // here.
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

bool SpriteDragHandler::OnDragEnd(engine::Vector2 position, Interactable* dropInteractable) {
    for (const auto& [renderer, layerName] : _spriteRendererToOriginalSortingLayerNameDict) {
        if (engine::SpriteRenderer* living = renderer.Get()) {
            living->SetSortingLayerName(layerName);
        }
    }
    // Emptied so that the next drag records the layers afresh, including changes made between
    // drags.
    _spriteRendererToOriginalSortingLayerNameDict.clear();
    DragHandler::OnDragEnd(position, dropInteractable);
    return true;
}

}  // namespace zefo
