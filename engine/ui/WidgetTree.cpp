/*
 * Registers the widget classes by name, and answers which widgets are shown and which one lies
 * under a point from the back-to-front list that WidgetRegistry keeps.
 */
#include "engine/ui/WidgetTree.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/WidgetRegistry.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<Button>("Button");
    registry.Register<Dropdown>("Dropdown");
    registry.Register<Image>("Image");
    registry.Register<InputField>("InputField");
    registry.Register<Label>("Label");
    registry.Register<Panel>("Panel");
    registry.Register<Slider>("Slider");
    registry.Register<Toggle>("Toggle");
    registry.Register<ToggleGroup>("ToggleGroup");
}

std::vector<Widget*> CollectVisibleWidgets(const Runtime& runtime) {
    // Returned as a copy, so the caller's list stays as it is when the registry reorders its own.
    return WidgetRegistry::Shown(runtime);
}

Widget* FindWidgetAt(const Runtime& runtime, const UiCanvas& canvas, Vector2 screenPoint) {
    const std::vector<Widget*>& widgets = WidgetRegistry::Shown(runtime);
    // The list runs back to front, so the first hit in reverse is the front-most. A widget that is
    // not interactable can still be returned, since only blocksPointer is checked.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        if ((*it)->blocksPointer() && (*it)->ComputeScreenRect(canvas).Contains(screenPoint)) {
            return *it;
        }
    }
    return nullptr;
}

}  // namespace engine
