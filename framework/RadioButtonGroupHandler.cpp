#include "framework/RadioButtonGroupHandler.h"

#include <vector>

#include "engine/core/Transform.h"
#include "framework/RadioButton.h"

namespace zefo {

void RadioButtonGroupHandler::OnRadioButtonSelected(RadioButton& radioButton) {
    // Collected per child before any call: an uncheck may change the tree below.
    std::vector<engine::GameObject*> children;
    const engine::Transform* own = transform();
    for (std::size_t index = 0; index < own->childCount(); ++index) {
        children.push_back(own->GetChild(index)->gameObject());
    }
    for (engine::GameObject* child : children) {
        for (RadioButton* button : child->GetComponentsInChildren<RadioButton>()) {
            if (button != &radioButton) {
                button->Uncheck();
            }
        }
    }
}

}  // namespace zefo
