#pragma once

#include <optional>
#include <string>

#include "framework/Handler.h"
#include "framework/InteractionListener.h"

namespace zefo {

// A listener on its object's relay that accepts nothing; subclasses answer what they handle.
class InteractionConsumer : public Handler, public InteractionListener {
public:
    // Registers with the relay of the object, adding the relay when there is none.
    void CheckAndAddComponents() override;

    bool OnTouchStart(engine::Vector2 position, InteractionSource interactionSource,
                      const std::optional<std::string>& interactableCommand) override;
    bool OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                    const std::optional<std::string>& interactableCommand) override;
    bool OnTouch(InteractionSource interactionSource,
                 const std::optional<std::string>& interactableCommand) override;
    bool OnTouchExit(InteractionSource interactionSource,
                     const std::optional<std::string>& interactableCommand) override;
    bool OnDragStart(engine::Vector2 position) override;
    bool OnDragMove(engine::Vector2 position) override;
    bool OnDragEnd(engine::Vector2 position, Interactable* dropInteractable) override;
    bool OnDropRequest(engine::Vector2 position, Interactable* draggedInteractable) override;
    bool OnMouseWheelUp(engine::Vector2 position, InteractionSource interactionSource) override;
    bool OnMouseWheelDown(engine::Vector2 position, InteractionSource interactionSource) override;
};

}  // namespace zefo
