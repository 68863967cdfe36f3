#pragma once

#include <optional>
#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "framework/InteractionDebugPrinter.h"

namespace zefo {

// The scenes' drag handler: the object follows the pointer with its grab offset, its depth
// unchanged, and goes back where the drag started at the end only when returnToOriginalPosition
// is set. Its touch and drag callbacks report the interaction as handled; drop requests, the
// touch exit and the wheel answer as the debug printer. Template field:
// "returnToOriginalPosition" and the debug printer's.
class DragHandlerWF : public InteractionDebugPrinter {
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

    void SetReturnToOriginalPosition(bool value) { _returnToOriginalPosition = value; }

    void Bind(engine::FieldBinder& binder) override;

protected:
    bool _returnToOriginalPosition = false;
    engine::Vector3 _originalPosition;
    engine::Vector2 _dragPositionDelta;
};

}  // namespace zefo
