/*
 * Keeps the checked flag, the subtree's "checked" state and the enclosing group in step. A tap
 * reaches Check through OnPress; Check and Start both lead to ForceCheck, which acquires the state
 * and then reports to the group.
 */
#include "framework/EventRadioButtonHandler.h"

#include "framework/RadioButtonGroup.h"
#include "framework/State.h"
#include "framework/StateContext.h"
#include "framework/StateableHandlerExtension.h"

namespace zefo {

void EventRadioButtonHandler::Start() {
    EventButtonHandler::Start();
    // The flag is already true here, so Check would do nothing and the state would never be
    // acquired.
    if (_checked) {
        ForceCheck();
    }
}

void EventRadioButtonHandler::Check() {
    if (!_checked) {
        ForceCheck();
    }
}

void EventRadioButtonHandler::Uncheck() {
    if (_checked) {
        _checked = false;
        StateableHandlerExtension::ReleaseState(*this, StateContext::RADIO_BUTTON, State::CHECKED);
    }
}

void EventRadioButtonHandler::ForceCheck() {
    _checked = true;
    StateableHandlerExtension::AcquireState(*this, StateContext::RADIO_BUTTON, State::CHECKED);
    // The search starts at the parent, so a group on the button's own object is not found.
    for (engine::GameObject* object = gameObject()->parent(); object != nullptr;
         object = object->parent()) {
        if (auto* group = object->GetComponent<RadioButtonGroup>()) {
            group->OnRadioButtonSelected(*this);
            return;
        }
    }
}

void EventRadioButtonHandler::OnPress(const std::optional<std::string>& interactableCommand) {
    EventButtonHandler::OnPress(interactableCommand);
    Check();
}

void EventRadioButtonHandler::Bind(engine::FieldBinder& binder) {
    EventButtonHandler::Bind(binder);
    binder.Field("checked", _checked);
}

}  // namespace zefo
