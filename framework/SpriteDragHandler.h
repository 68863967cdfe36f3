#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/DragHandler.h"

namespace zefo {

// A drag handler that lifts its object's pictures onto the "Drag" sorting layer while dragged,
// so the object passes over everything else, and puts each back on its own layer at the end.
class SpriteDragHandler : public DragHandler {
public:
    static constexpr const char* DRAG_SORTING_LAYER = "Drag";

    // The drag start, then every sprite renderer of the object and its active descendants
    // goes to "Drag".
    bool OnDragStart(engine::Vector2 position) override;
    // Every remembered renderer back on its layer, then the drag end.
    bool OnDragEnd(engine::Vector2 position, Interactable* dropInteractable) override;

private:
    // In the order found; a renderer already lifted keeps the layer it had first, so a second
    // drag start before the end cannot make "Drag" its home.
    std::vector<std::pair<engine::ObjectRef<engine::SpriteRenderer>, std::string>>
        _spriteRendererToOriginalSortingLayerNameDict;
};

}  // namespace zefo
