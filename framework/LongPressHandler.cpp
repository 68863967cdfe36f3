/*
 * Turns a held primary touch into a single event. Touch start arms a countdown, Update runs it
 * down frame by frame, and touch end disarms it. Once fired, a processed flag blocks further
 * firing until Rearm is called.
 */
#include "framework/LongPressHandler.h"

#include "engine/core/Time.h"
#include "framework/EventTrigger.h"

namespace zefo {

bool LongPressHandler::OnTouchStart(engine::Vector2 position, InteractionSource interactionSource,
                                    const std::optional<std::string>& interactableCommand) {
    if (interactionSource != InteractionSource::PRIMARY) {
        return InteractionDebugPrinter::OnTouchStart(position, interactionSource,
                                                     interactableCommand);
    }
    _isTouchDown = true;
    _touchDownTimer = _longPressDelay;
    return true;
}

bool LongPressHandler::OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                                  const std::optional<std::string>& interactableCommand) {
    // Cleared before the source check, so the release of any button ends the hold.
    _isTouchDown = false;
    if (interactionSource != InteractionSource::PRIMARY) {
        return InteractionDebugPrinter::OnTouchEnd(position, interactionSource,
                                                   interactableCommand);
    }
    // False for a press released too early, which lets the relay offer it to the parent.
    return _isProcessed;
}

void LongPressHandler::Update() {
    if (!_isTouchDown || _isProcessed) {
        return;
    }
    // Firing waits for the Update after the timer runs out: with a delay of 1.0 and frames of
    // 0.25, four calls count down and the fifth fires.
    if (_touchDownTimer > 0.0f) {
        _touchDownTimer -= engine::Time::deltaTime();
        return;
    }
    // Marked first: a listener that throws must not make it fire again every frame.
    _isProcessed = true;
    OnPress();
    TriggerNodeEvent(_eventName, _eventCommand, _gameObjectHandler.Get());
}

void LongPressHandler::Rearm() {
    _isProcessed = false;
    // Without this, a button still held would fire again at once, since the timer has already run
    // out.
    _isTouchDown = false;
}

void LongPressHandler::SetEvent(std::string eventName, std::string eventCommand) {
    _eventName = std::move(eventName);
    _eventCommand = std::move(eventCommand);
}

void LongPressHandler::OnPress() {}

void LongPressHandler::Bind(engine::FieldBinder& binder) {
    InteractionDebugPrinter::Bind(binder);
    binder.Field("eventName", _eventName);
    binder.Field("eventCommand", _eventCommand);
    binder.Field("gameObjectHandler", _gameObjectHandler);
    binder.Field("longPressDelay", _longPressDelay);
}

}  // namespace zefo
