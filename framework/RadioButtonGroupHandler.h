#pragma once

#include "framework/Handler.h"
#include "framework/RadioButtonGroup.h"

namespace zefo {

// A radio group over the buttons below its object: when one is checked, every other radio
// button on the direct children and their active descendants is unchecked, child by child in
// child order.
class RadioButtonGroupHandler : public Handler, public RadioButtonGroup {
public:
    void OnRadioButtonSelected(RadioButton& radioButton) override;
};

}  // namespace zefo
