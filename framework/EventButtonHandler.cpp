/*
 * Claims primary touches and turns a primary tap into one event. OnTouchStart and OnTouchEnd only
 * accept the touch; the work happens in OnTouch, which runs the OnPress hook and then hands the
 * bound name, command and node to TriggerNodeEvent. Other sources go to the base class, except in
 * OnTouchExit, which refuses them itself.
 */
#include "framework/EventButtonHandler.h"

#include "framework/EventTrigger.h"

namespace zefo {

bool EventButtonHandler::OnTouchStart(engine::Vector2 position, InteractionSource interactionSource,
                                      const std::optional<std::string>& interactableCommand) {
    if (interactionSource == InteractionSource::PRIMARY) {
        return true;
    }
    return InteractionDebugPrinter::OnTouchStart(position, interactionSource, interactableCommand);
}

bool EventButtonHandler::OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                                    const std::optional<std::string>& interactableCommand) {
    if (interactionSource == InteractionSource::PRIMARY) {
        return true;
    }
    return InteractionDebugPrinter::OnTouchEnd(position, interactionSource, interactableCommand);
}

bool EventButtonHandler::OnTouch(InteractionSource interactionSource,
                                 const std::optional<std::string>& interactableCommand) {
    if (interactionSource != InteractionSource::PRIMARY) {
        return InteractionDebugPrinter::OnTouch(interactionSource, interactableCommand);
    }
    // The hook runs first, so a subclass has updated its own state before listeners are called; if
    // the hook throws, the event is not triggered.
    OnPress(interactableCommand);
    TriggerNodeEvent(_eventName, _eventCommand, gameObjectHandler.Get());
    return true;
}

bool EventButtonHandler::OnTouchExit(InteractionSource interactionSource,
                                     const std::optional<std::string>&) {
    return interactionSource == InteractionSource::PRIMARY;
}

void EventButtonHandler::OnPress(const std::optional<std::string>&) {}

void EventButtonHandler::Bind(engine::FieldBinder& binder) {
    // An override in a subclass has to call this Bind as well, or the event fields stay unbound.
    InteractionDebugPrinter::Bind(binder);
    binder.Field("eventName", _eventName);
    binder.Field("eventCommand", _eventCommand);
    binder.Field("gameObjectHandler", gameObjectHandler);
}

}  // namespace zefo
