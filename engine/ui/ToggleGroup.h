#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. Toggles join it while they are enabled on an active
// object. Template field: "allowSwitchOff" (a person may switch the toggle that is on off,
// leaving none on).
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    // Members in the order they joined.
    std::vector<Toggle*> toggles() const;
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // The first member that is on, or null.
    Toggle* FirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

    void Bind(FieldBinder& binder) override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns every member but `on` off.
    void NotifyToggleOn(Toggle& on, bool notify);

    bool _allowSwitchOff = false;
    std::vector<ObjectRef<Toggle>> _toggles;
};

}  // namespace engine
