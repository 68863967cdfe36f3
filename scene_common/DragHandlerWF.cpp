/*
 * Moves an object along with the pointer. OnDragStart stores the object's position and its offset
 * from the pointer, and the move and end steps work from these, so a start has to come first.
 */
#include "scene_common/DragHandlerWF.h"

#include "engine/core/Transform.h"

namespace zefo {

bool DragHandlerWF::OnTouchStart(engine::Vector2, InteractionSource,
                                 const std::optional<std::string>&) {
    return true;
}

bool DragHandlerWF::OnTouchEnd(engine::Vector2, InteractionSource,
                               const std::optional<std::string>&) {
    return true;
}

bool DragHandlerWF::OnTouch(InteractionSource, const std::optional<std::string>&) {
    return true;
}

bool DragHandlerWF::OnDragStart(engine::Vector2 position) {
    _originalPosition = transform()->position();
    // An object at (5, 3) grabbed at (4, 1) gives (1, 2); with the pointer at (6, 6) it then
    // stands at (7, 8).
    _dragPositionDelta = _originalPosition.XY() - position;
    return true;
}

bool DragHandlerWF::OnDragMove(engine::Vector2 position) {
    const engine::Vector2 target = position + _dragPositionDelta;
    transform()->SetPosition({target.x, target.y, transform()->position().z});
    return true;
}

bool DragHandlerWF::OnDragEnd(engine::Vector2, Interactable*) {
    if (_returnToOriginalPosition) {
        // Puts back the depth too, as the whole starting position was stored.
        transform()->SetPosition(_originalPosition);
    }
    return true;
}

void DragHandlerWF::Bind(engine::FieldBinder& binder) {
    InteractionDebugPrinter::Bind(binder);
    binder.Field("returnToOriginalPosition", _returnToOriginalPosition);
}

}  // namespace zefo
