/*
 * Routes touches on an action button to the button component on the same object. Taps go through
 * the base class first and then to the button, whichever part was hit. Start, end and exit are
 * handled here only for a primary touch on the button's own two parts; the rest falls back to the
 * base class. A flag shared by these three tells a finger that slid off from one that was lifted.
 */
#include "world4/play/ActionButtonClickHandlerW4.h"

#include "framework/EventTrigger.h"

namespace zefo {

void ActionButtonClickHandlerW4::CheckAndAddComponents() {
    EventButtonHandler::CheckAndAddComponents();
    _actionButton = gameObject()->GetComponent<ActionButtonHandlerW4>();
}

bool ActionButtonClickHandlerW4::IsButtonPart(const std::optional<std::string>& command) {
    // A missing command is no button part, so such touches go to the base class.
    return command && (*command == ACTION_BUTTON || *command == ACTION_PARAM);
}

bool ActionButtonClickHandlerW4::OnTouch(InteractionSource interactionSource,
                                         const std::optional<std::string>& interactableCommand) {
    const bool accepted = EventButtonHandler::OnTouch(interactionSource, interactableCommand);
    // The button hears of a primary tap even when the base class did not accept it; the returned
    // value is still the base's. IsButtonPart is not asked, so "close" and picker options get
    // through.
    if (interactionSource == InteractionSource::PRIMARY) {
        if (ActionButtonHandlerW4* button = _actionButton.Get()) {
            button->OnActionButtonClick(interactableCommand);
        }
    }
    return accepted;
}

bool ActionButtonClickHandlerW4::OnTouchStart(
    engine::Vector2 position, InteractionSource interactionSource,
    const std::optional<std::string>& interactableCommand) {
    if (!IsButtonPart(interactableCommand) || interactionSource != InteractionSource::PRIMARY) {
        return EventButtonHandler::OnTouchStart(position, interactionSource, interactableCommand);
    }
    // Each press starts afresh, otherwise the release of the previous one would hide a slide off
    // the button.
    _wasTouchEnd = false;
    if (!_touchStartEventName.empty()) {
        TriggerNodeEvent(_touchStartEventName, "", _actionButton.Get());
    }
    if (ActionButtonHandlerW4* button = _actionButton.Get()) {
        button->OnActionButtonTouchStart(interactableCommand);
    }
    return true;
}

bool ActionButtonClickHandlerW4::OnTouchEnd(engine::Vector2 position,
                                            InteractionSource interactionSource,
                                            const std::optional<std::string>& interactableCommand) {
    if (!IsButtonPart(interactableCommand) || interactionSource != InteractionSource::PRIMARY) {
        return EventButtonHandler::OnTouchEnd(position, interactionSource, interactableCommand);
    }
    _wasTouchEnd = true;
    if (ActionButtonHandlerW4* button = _actionButton.Get()) {
        button->OnActionButtonTouchEnd(interactableCommand);
    }
    return true;
}

bool ActionButtonClickHandlerW4::OnTouchExit(
    InteractionSource interactionSource, const std::optional<std::string>& interactableCommand) {
    if (!IsButtonPart(interactableCommand) || interactionSource != InteractionSource::PRIMARY) {
        return EventButtonHandler::OnTouchExit(interactionSource, interactableCommand);
    }
    if (!_touchExitEventName.empty()) {
        TriggerNodeEvent(_touchExitEventName, "", _actionButton.Get());
    }
    // Press, slide off: the flag is still false and the button is told. Press, lift, leave: the
    // flag is true and only the exit event above is raised.
    if (!_wasTouchEnd) {
        if (ActionButtonHandlerW4* button = _actionButton.Get()) {
            button->OnActionButtonTouchExitOutside(interactableCommand);
        }
    }
    return true;
}

void ActionButtonClickHandlerW4::Bind(engine::FieldBinder& binder) {
    EventButtonHandler::Bind(binder);
    binder.Field("touchStartEventName", _touchStartEventName);
    binder.Field("touchExitEventName", _touchExitEventName);
}

}  // namespace zefo
