#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

class ComponentRegistry;
class Runtime;
class Widget;

// Registers the widget components under their class names ("Button", "Slider", "Toggle",
// "ToggleGroup", "Dropdown", "InputField", "Image", "Label", "Panel").
void RegisterUiComponents(ComponentRegistry& registry);

// The visible widgets of the loaded scenes in drawing order, back to front: scene by scene
// (the active one, then the persistent one), each tree depth first, a parent before its
// children and children in order.
std::vector<Widget*> CollectVisibleWidgets(const Runtime& runtime);

// The front-most visible widget under the screen point that blocks the pointer, or null: what
// a tap there would reach before the game field.
Widget* FindWidgetAt(const Runtime& runtime, const UiCanvas& canvas, Vector2 screenPoint);

}  // namespace engine
