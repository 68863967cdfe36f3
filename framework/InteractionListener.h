#pragma once

#include <optional>
#include <string>

#include "engine/core/Vector2.h"
#include "framework/InteractionSource.h"

namespace zefo {

class Interactable;

// Receives the interactions of the object it listens on. Each operation returns true when it
// accepts (consumes) the interaction. Positions are the pointer's world x, y. The input
// controller passes no interactableCommand; a sprite interactable passes its own text.
class InteractionListener {
public:
    virtual ~InteractionListener() = default;

    // A button went down over the object.
    virtual bool OnTouchStart(engine::Vector2 position, InteractionSource interactionSource,
                              const std::optional<std::string>& interactableCommand) = 0;
    // A button went up over the object.
    virtual bool OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                            const std::optional<std::string>& interactableCommand) = 0;
    // A complete tap: down and up over the same object.
    virtual bool OnTouch(InteractionSource interactionSource,
                         const std::optional<std::string>& interactableCommand) = 0;
    // After the button went up, to the object that accepted the touch start.
    virtual bool OnTouchExit(InteractionSource interactionSource,
                             const std::optional<std::string>& interactableCommand) = 0;
    // Right after an accepted primary touch start.
    virtual bool OnDragStart(engine::Vector2 position) = 0;
    // The pointer moved while this object is dragged.
    virtual bool OnDragMove(engine::Vector2 position) = 0;
    // The primary button went up while this object is dragged; dropInteractable is the drop
    // target that accepted, or null.
    virtual bool OnDragEnd(engine::Vector2 position, Interactable* dropInteractable) = 0;
    // A drag ends over this object: does it accept draggedInteractable?
    virtual bool OnDropRequest(engine::Vector2 position, Interactable* draggedInteractable) = 0;
    // The wheel turned up over the object.
    virtual bool OnMouseWheelUp(engine::Vector2 position, InteractionSource interactionSource) = 0;
    // The wheel turned down over the object.
    virtual bool OnMouseWheelDown(engine::Vector2 position,
                                  InteractionSource interactionSource) = 0;

protected:
    InteractionListener() = default;
    InteractionListener(const InteractionListener&) = default;
    InteractionListener& operator=(const InteractionListener&) = default;
};

}  // namespace zefo
