#pragma once

#include <optional>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "framework/InteractionDebugPrinter.h"

namespace zefo {

// Lets its object follow the pointer while dragged, keeping the grab offset and the depth.
// Accepts primary and secondary touches; a drag that ends over no accepting drop target puts
// the object back where the drag started.
class DragHandler : public InteractionDebugPrinter {
public:
    bool OnTouchStart(engine::Vector2 position, InteractionSource interactionSource,
                      const std::optional<std::string>& interactableCommand) override;
    bool OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                    const std::optional<std::string>& interactableCommand) override;
    bool OnTouch(InteractionSource interactionSource,
                 const std::optional<std::string>& interactableCommand) override;
    bool OnDragStart(engine::Vector2 position) override;
    bool OnDragMove(engine::Vector2 position) override;
    bool OnDragEnd(engine::Vector2 position, Interactable* dropInteractable) override;

protected:
    engine::Vector2 _dragPositionDelta;
    engine::Vector3 _originalPosition;
};

}  // namespace zefo
