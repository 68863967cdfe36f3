/*
 * Turns a primary touch start into a toggle of the speed button followed by a node event, and
 * leaves other touches to the base consumer.
 */
#include "scene_common/SpeedButtonClickHandler.h"

#include "framework/EventTrigger.h"

namespace zefo {

void SpeedButtonClickHandler::CheckAndAddComponents() {
    InteractionConsumer::CheckAndAddComponents();
    _speedButton = CheckAndAddComponent<SpeedButtonHandler>();
}

bool SpeedButtonClickHandler::OnTouchStart(engine::Vector2 position,
                                           InteractionSource interactionSource,
                                           const std::optional<std::string>& interactableCommand) {
    // Only the primary source changes a button's look.
    if (_eventName.empty() || interactionSource != InteractionSource::PRIMARY) {
        return InteractionConsumer::OnTouchStart(position, interactionSource, interactableCommand);
    }
    // The current look decides the direction, so two touches bring the button back to where it
    // was. Without a living button the event below is still raised.
    if (SpeedButtonHandler* button = _speedButton.Get()) {
        if (button->Activated()) {
            button->DeactivateButton();
        } else {
            button->ActivateButton();
        }
    }
    // Raised after the toggle, so a listener that asks Activated() sees the new state.
    TriggerNodeEvent(_eventName, _eventCommand, gameObjectHandler.Get());
    return true;
}

void SpeedButtonClickHandler::Bind(engine::FieldBinder& binder) {
    InteractionConsumer::Bind(binder);
    binder.Field("eventName", _eventName);
    binder.Field("eventCommand", _eventCommand);
    binder.Field("gameObjectHandler", gameObjectHandler);
}

}  // namespace zefo
