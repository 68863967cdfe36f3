/*
 * Registers the widget components and walks the loaded scenes to find widgets.
 * CollectVisibleWidgets flattens the object trees into a list in drawing order, and FindWidgetAt
 * searches that list from the end, so drawing and hit testing agree on what is in front. Both
 * rebuild their result on each call.
 */
#include "engine/ui/WidgetTree.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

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

namespace {

void Collect(const GameObject& object, std::vector<Widget*>& out) {
    // An inactive object cuts off its whole subtree. A disabled widget on an active object is only
    // left out itself; the children are still visited.
    if (!object.activeInHierarchy()) {
        return;
    }
    for (Widget* widget : object.GetComponents<Widget>()) {
        if (widget->IsVisible()) {
            out.push_back(widget);
        }
    }
    const Transform* transform = object.transform();
    for (std::size_t i = 0; i < transform->childCount(); ++i) {
        Collect(*transform->GetChild(i)->gameObject(), out);
    }
}

}  // namespace

std::vector<Widget*> CollectVisibleWidgets(const Runtime& runtime) {
    std::vector<Widget*> widgets;
    for (Scene* scene : runtime.loadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            Collect(*root, widgets);
        }
    }
    return widgets;
}

Widget* FindWidgetAt(const Runtime& runtime, const UiCanvas& canvas, Vector2 screenPoint) {
    const std::vector<Widget*> widgets = CollectVisibleWidgets(runtime);
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        // A label that lets the pointer through is passed over and the button beneath it is found.
        // Interactability is not tested, so a blocking widget that takes no input is still
        // returned. A child is hit even where it reaches outside its parent's rectangle.
        if ((*it)->blocksPointer() && (*it)->ComputeScreenRect(canvas).Contains(screenPoint)) {
            return *it;
        }
    }
    return nullptr;
}

}  // namespace engine
