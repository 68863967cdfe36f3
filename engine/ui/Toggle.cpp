/*
 * Code setters and clicks change the state through Set, which tells the group first and the
 * listeners afterwards. Clicks must pass the interactable and group checks before they reach Set,
 * while the code setters skip both. A toggle is registered with its group only while it is shown.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/FieldBinder.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/WidgetVisitor.h"

namespace engine {

Toggle::Toggle() : Widget({320.0f, 64.0f}, true) {}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) {
        return;
    }
    // Stored before the group and listeners are called, so they already read the new state, and a
    // nested Set to the same value returns at once.
    _isOn = on;
    if (on && _group && isActiveAndEnabled()) {
        _group->NotifyToggleOn(*this, notify);
    }
    if (notify) {
        onValueChanged.Invoke(on);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

bool Toggle::Click() {
    if (!IsInteractable()) {
        return false;
    }
    if (_isOn && _group && !_group->allowSwitchOff()) {
        return true;  // taken, but the only choice of the group stays chosen
    }
    Set(!_isOn, true);
    return true;
}

bool Toggle::UserSetIsOn(bool on) {
    if (!IsInteractable()) {
        return false;
    }
    // A state that already holds counts as taken, without a flip or a callback.
    return on == _isOn ? true : Click();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == _group.Get()) {
        return;
    }
    // Must come before the reference changes, while the old group can still be reached. A hidden
    // toggle skips both steps and joins the new group in OnShown.
    if (_group && isActiveAndEnabled()) {
        _group->Unregister(*this);
    }
    _group = group;
    if (_group && isActiveAndEnabled()) {
        _group->Register(*this);
    }
}

void Toggle::OnShown() {
    if (_group) {
        _group->Register(*this);
    }
}

void Toggle::OnHidden() {
    if (_group) {
        _group->Unregister(*this);
    }
}

void Toggle::Accept(WidgetVisitor& visitor) {
    visitor.Visit(*this);
}

void Toggle::Bind(FieldBinder& binder) {
    Widget::Bind(binder);
    binder.Field("isOn", _isOn);
    binder.Field("text", _text);
    binder.Field("fontSize", _fontSize);
    binder.Field("group", _group);
}

}  // namespace engine
