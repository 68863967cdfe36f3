#pragma once

namespace zefo {

class RadioButton;

// Keeps one radio button of its subtree checked: told when one was checked.
class RadioButtonGroup {
public:
    virtual ~RadioButtonGroup() = default;
    virtual void OnRadioButtonSelected(RadioButton& radioButton) = 0;

protected:
    RadioButtonGroup() = default;
    RadioButtonGroup(const RadioButtonGroup&) = default;
    RadioButtonGroup& operator=(const RadioButtonGroup&) = default;
};

}  // namespace zefo
