/*
 * Moves an object at a fixed offset from the pointer. OnDragStart stores the start position and
 * the offset, which OnDragMove and OnDragEnd rely on, so it has to run before either.
 */
#include "framework/DragHandler.h"

#include "engine/core/Transform.h"

namespace zefo {

bool DragHandler::OnTouchStart(engine::Vector2, InteractionSource,
                               const std::optional<std::string>&) {
    return true;
}

bool DragHandler::OnTouchEnd(engine::Vector2, InteractionSource,
                             const std::optional<std::string>&) {
    return true;
}

bool DragHandler::OnTouch(InteractionSource, const std::optional<std::string>&) {
    return true;
}

bool DragHandler::OnDragStart(engine::Vector2 position) {
    _originalPosition = transform()->position();
    // With the object at (5, 3) and the pointer at (4, 1) the delta is (1, 2); a move to (10, 10)
    // then places the object at (11, 12).
    _dragPositionDelta = _originalPosition.XY() - position;
    return true;
}

bool DragHandler::OnDragMove(engine::Vector2 position) {
    const engine::Vector2 target = position + _dragPositionDelta;
    transform()->SetPosition({target.x, target.y, transform()->position().z});
    return true;
}

bool DragHandler::OnDragEnd(engine::Vector2, Interactable* dropInteractable) {
    if (dropInteractable == nullptr) {
        transform()->SetPosition(_originalPosition);
    }
    return true;
}

}  // namespace zefo
