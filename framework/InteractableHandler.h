#pragma once

#include <optional>
#include <string>

#include "engine/core/ObjectRef.h"
#include "framework/Handler.h"
#include "framework/Interactable.h"
#include "framework/InteractionRelayHandler.h"

namespace zefo {

// Makes its object hittable by the input controller: every interaction goes to the object's
// relay, which offers it to the listeners and up the tree.
class InteractableHandler : public Handler, public Interactable {
public:
    // Finds or adds the relay of the object.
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

    InteractionRelayHandler* GetInteractionRelayHandler() const {
        return _interactionRelayHandler.Get();
    }

private:
    // Null (so nothing is accepted) once the relay is gone.
    InteractionRelayHandler* Relay() const { return _interactionRelayHandler.Get(); }

    engine::ObjectRef<InteractionRelayHandler> _interactionRelayHandler;
};

}  // namespace zefo
