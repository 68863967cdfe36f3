/*
 * Changes the scale of whatever object ScaledObject names, in answer to touches and wheel steps
 * made while Control is held. Each handler runs the base class's handling first and returns true
 * whether or not the scale changed.
 */
#include "world4/editor/ScaleClickHandlerW4Admin.h"

#include "engine/core/Transform.h"
#include "world4/editor/EditorKeys.h"

namespace zefo {

bool ScaleClickHandlerW4Admin::OnTouchEnd(engine::Vector2 position,
                                          InteractionSource interactionSource,
                                          const std::optional<std::string>& interactableCommand) {
    InteractionConsumer::OnTouchEnd(position, interactionSource, interactableCommand);
    if (EditorKeys::IsControlHeld()) {
        if (engine::GameObject* scaled = ScaledObject()) {
            // The reset goes to 1 on each axis, not back to the scale the object had when it was
            // loaded.
            scaled->transform()->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
        }
    }
    return true;
}

bool ScaleClickHandlerW4Admin::OnMouseWheelUp(engine::Vector2 position,
                                              InteractionSource interactionSource) {
    InteractionConsumer::OnMouseWheelUp(position, interactionSource);
    if (EditorKeys::IsControlHeld()) {
        MultiplyScale(WHEEL_UP_FACTOR);
    }
    return true;
}

bool ScaleClickHandlerW4Admin::OnMouseWheelDown(engine::Vector2 position,
                                                InteractionSource interactionSource) {
    InteractionConsumer::OnMouseWheelDown(position, interactionSource);
    if (EditorKeys::IsControlHeld()) {
        MultiplyScale(WHEEL_DOWN_FACTOR);
    }
    return true;
}

void ScaleClickHandlerW4Admin::MultiplyScale(float factor) const {
    if (engine::GameObject* scaled = ScaledObject()) {
        engine::Transform* transform = scaled->transform();
        // The factor applies to the present scale, so steps build on each other: a factor of 2
        // would take 1 to 2 and then to 4.
        transform->SetLocalScale(transform->localScale() * factor);
    }
}

}  // namespace zefo
