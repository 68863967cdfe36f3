/*
 * Tracks the enabled toggles that point at this group and enforces the single choice among them.
 * Toggle calls Register and Unregister as it is enabled, disabled or moved, and NotifyToggleOn
 * after it has switched on. Queries and bulk changes work on the list built by toggles().
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/FieldBinder.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Returns a separate list without references that resolve to null, so a listener that makes a
// toggle join or leave during a loop over it does not disturb the iteration.
std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> members;
    for (const ObjectRef<Toggle>& toggle : _toggles) {
        if (Toggle* member = toggle.Get()) {
            members.push_back(member);
        }
    }
    return members;
}

bool ToggleGroup::AnyTogglesOn() const {
    return FirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : toggles()) {
        if (toggle->isOn()) {
            on.push_back(toggle);
        }
    }
    return on;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (Toggle* toggle : toggles()) {
        if (toggle->isOn()) {
            return toggle;
        }
    }
    return nullptr;
}

// Does not consult allowSwitchOff, which Toggle::Click checks for a person's input.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* toggle : toggles()) {
        toggle->Set(false, notify);
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(_toggles, [](const ObjectRef<Toggle>& member) { return !member; });
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) != _toggles.end()) {
        return;
    }
    // A toggle that joins switched on while another is on gives way: one stays on.
    if (toggle.isOn() && AnyTogglesOn()) {
        // Written directly instead of through Set, so onValueChanged does not fire. The newcomer
        // is not in the list yet, so AnyTogglesOn saw only the other members.
        toggle._isOn = false;
    }
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(_toggles, [&toggle](const ObjectRef<Toggle>& member) {
        return !member || member.Get() == &toggle;
    });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    for (Toggle* toggle : toggles()) {
        if (toggle != &on) {
            toggle->Set(false, notify);
        }
    }
}

void ToggleGroup::Bind(FieldBinder& binder) {
    binder.Field("allowSwitchOff", _allowSwitchOff);
}

}  // namespace engine
