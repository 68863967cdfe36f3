/*
 * Passes pointer input on an action button to the ActionButtonHandlerW4 on the same game object.
 * Touch start, end and exit are handled here only for the primary source and a button or parameter
 * command; other input goes to EventButtonHandler. These three share _wasTouchEnd: start clears
 * it, end sets it, and exit reads it to tell a finished touch from one that left the button while
 * still down. Taps come through OnTouch, which runs the base handling first.
 */
#include "world4/play/ActionButtonClickHandlerW4.h"

#include "framework/EventTrigger.h"
#include "framework/GameSounds.h"

namespace zefo {

void ActionButtonClickHandlerW4::CheckAndAddComponents() {
    EventButtonHandler::CheckAndAddComponents();
    _actionButton = gameObject()->GetComponent<ActionButtonHandlerW4>();
}

bool ActionButtonClickHandlerW4::IsButtonPart(const std::optional<std::string>& command) {
    // An absent command is no button part; testing it first keeps the dereferences valid.
    return command && (*command == ACTION_BUTTON || *command == ACTION_PARAM);
}

bool ActionButtonClickHandlerW4::OnTouch(InteractionSource interactionSource,
                                         const std::optional<std::string>& interactableCommand) {
    const bool accepted = EventButtonHandler::OnTouch(interactionSource, interactableCommand);
    // Unlike the touch methods, a tap is not filtered by command: the button gets whatever command
    // came, even none.
    if (interactionSource == InteractionSource::PRIMARY) {
        if (ActionButtonHandlerW4* button = _actionButton.Get()) {
            // A tap that only opens or closes a picker is answered here; one that adds an
            // action is answered by the play controller, taken or refused.
            const auto answered = GameSounds::RequestCount();
            button->OnActionButtonClick(interactableCommand);
            // With a count of 7 before the click, 7 after it means no sound was requested, so the
            // tap sound plays; 8 means the click already had its sound.
            if (GameSounds::RequestCount() == answered) {
                GameSounds::Play(SoundCue::Tap);
            }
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
    // Set before the button is told, so an exit arriving from then on is not reported as leaving
    // outside.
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
    // This event goes out on every exit handled here, even after a touch end; only the call below
    // depends on the flag.
    if (!_touchExitEventName.empty()) {
        TriggerNodeEvent(_touchExitEventName, "", _actionButton.Get());
    }
    // Start then exit reports an outside exit; start, end, exit does not.
    if (!_wasTouchEnd) {
        if (ActionButtonHandlerW4* button = _actionButton.Get()) {
            button->OnActionButtonTouchExitOutside(interactableCommand);
        }
    }
    return true;
}

void ActionButtonClickHandlerW4::Bind(engine::FieldBinder& binder) {
    EventButtonHandler::Bind(binder);
    // An event name left empty switches that event off.
    binder.Field("touchStartEventName", _touchStartEventName);
    binder.Field("touchExitEventName", _touchExitEventName);
}

}  // namespace zefo
