#pragma once

#include <optional>
#include <string>

#include "engine/core/FieldBinder.h"
#include "framework/EventButtonHandler.h"
#include "framework/RadioButton.h"

namespace zefo {

// An event button that is one choice of a radio group: a primary tap checks it (its subtree
// acquires "checked" in context "radio_button" and the nearest group above unchecks the
// others) before its event is triggered. Template field: "checked" (checked when started) and
// the event button's.
class EventRadioButtonHandler : public EventButtonHandler, public RadioButton {
public:
    // A button set checked in its template checks itself now.
    void Start() override;

    // Checks when not checked yet.
    void Check() override;
    // Releases "checked" when checked.
    void Uncheck() override;
    // Checks even when already checked: the state is acquired again and the group told again.
    void ForceCheck();
    bool IsChecked() const { return _checked; }
    // Sets the flag only (for set-up before the start step).
    void SetChecked(bool checked) { _checked = checked; }

    void Bind(engine::FieldBinder& binder) override;

protected:
    // Checks the button.
    void OnPress(const std::optional<std::string>& interactableCommand) override;

private:
    bool _checked = false;
};

}  // namespace zefo
