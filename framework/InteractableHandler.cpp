/*
 * Passes each interaction on its object to the relay component found or added during set-up, and
 * hands the relay's answer back unchanged. That answer steers the input controller: for
 * interactions offered by hit test, false sends the search on to the next object below. The relay
 * is looked up again on every call, and when it is gone the answer is false.
 */
#include "framework/InteractableHandler.h"

namespace zefo {

// The base class sets up its own components first. Every forwarding method below depends on the
// reference stored here.
void InteractableHandler::CheckAndAddComponents() {
    Handler::CheckAndAddComponents();
    _interactionRelayHandler = CheckAndAddComponent<InteractionRelayHandler>();
}

// True makes this object the candidate for the source, which is what later qualifies it for
// OnTouch and OnTouchExit.
bool InteractableHandler::OnTouchStart(engine::Vector2 position,
                                       InteractionSource interactionSource,
                                       const std::optional<std::string>& interactableCommand) {
    InteractionRelayHandler* relay = Relay();
    return relay != nullptr &&
           relay->OnTouchStart(position, interactionSource, interactableCommand);
}

// Accepting ends the search even if the press began on another object; in that case no OnTouch
// follows.
bool InteractableHandler::OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                                     const std::optional<std::string>& interactableCommand) {
    InteractionRelayHandler* relay = Relay();
    return relay != nullptr && relay->OnTouchEnd(position, interactionSource, interactableCommand);
}

// Comes after an accepted touch end on the object that also took the press. The controller does
// not use the result.
bool InteractableHandler::OnTouch(InteractionSource interactionSource,
                                  const std::optional<std::string>& interactableCommand) {
    InteractionRelayHandler* relay = Relay();
    return relay != nullptr && relay->OnTouch(interactionSource, interactableCommand);
}

bool InteractableHandler::OnTouchExit(InteractionSource interactionSource,
                                      const std::optional<std::string>& interactableCommand) {
    InteractionRelayHandler* relay = Relay();
    return relay != nullptr && relay->OnTouchExit(interactionSource, interactableCommand);
}

// Asked right after an accepted left touch start. True makes the controller send this object the
// coming drag moves and the drag end.
bool InteractableHandler::OnDragStart(engine::Vector2 position) {
    InteractionRelayHandler* relay = Relay();
    return relay != nullptr && relay->OnDragStart(position);
}

bool InteractableHandler::OnDragMove(engine::Vector2 position) {
    InteractionRelayHandler* relay = Relay();
    return relay != nullptr && relay->OnDragMove(position);
}

// dropInteractable is null when no object under the pointer accepted the drop, so listeners must
// be ready for that.
bool InteractableHandler::OnDragEnd(engine::Vector2 position, Interactable* dropInteractable) {
    InteractionRelayHandler* relay = Relay();
    return relay != nullptr && relay->OnDragEnd(position, dropInteractable);
}

// Called on the possible target, not on the dragged object. Accepting makes this object the
// dropInteractable of the drag end that follows.
bool InteractableHandler::OnDropRequest(engine::Vector2 position,
                                        Interactable* draggedInteractable) {
    InteractionRelayHandler* relay = Relay();
    return relay != nullptr && relay->OnDropRequest(position, draggedInteractable);
}

bool InteractableHandler::OnMouseWheelUp(engine::Vector2 position,
                                         InteractionSource interactionSource) {
    InteractionRelayHandler* relay = Relay();
    return relay != nullptr && relay->OnMouseWheelUp(position, interactionSource);
}

bool InteractableHandler::OnMouseWheelDown(engine::Vector2 position,
                                           InteractionSource interactionSource) {
    InteractionRelayHandler* relay = Relay();
    return relay != nullptr && relay->OnMouseWheelDown(position, interactionSource);
}

}  // namespace zefo
