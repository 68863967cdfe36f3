/*
 * Keeps a widget's registry entry in step with its being enabled, and works out its rectangle and
 * input state from the widgets above it. Both climb through ParentWidget, which passes over
 * objects without a widget. Neither result is stored, so a changed layout or interactable flag on
 * an ancestor counts from the next call.
 */
#include "engine/ui/Widget.h"

#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/WidgetRegistry.h"

namespace engine {

Widget::Widget(Vector2 size, bool blocksPointer) : _blocksPointer(blocksPointer) {
    _layout.sizeDelta = size;
}

Widget::~Widget() {
    // The registry holds raw pointers, so a widget destroyed without OnDisable must still leave
    // it. Removing one that has already left changes nothing.
    WidgetRegistry::Remove(*this);
}

void Widget::OnEnable() {
    WidgetRegistry::Add(*this);
    OnShown();
}

void Widget::OnDisable() {
    WidgetRegistry::Remove(*this);
    OnHidden();
}

bool Widget::IsInteractable() const {
    if (!IsVisible()) {
        return false;
    }
    // Starts at this widget, so its own flag counts too. A toggle in a panel that is not
    // interactable refuses clicks even though its own flag is true.
    for (const Widget* widget = this; widget != nullptr; widget = widget->ParentWidget()) {
        if (!widget->_interactable) {
            return false;
        }
    }
    return true;
}

Widget* Widget::ParentWidget() const {
    const GameObject* object = gameObject();
    if (object == nullptr) {
        return nullptr;
    }
    // Starts at the parent object, so another widget on the same object is not taken as the
    // parent.
    for (const GameObject* up = object->parent(); up != nullptr; up = up->parent()) {
        if (Widget* widget = up->GetComponent<Widget>()) {
            return widget;
        }
    }
    return nullptr;
}

ScreenRect Widget::ComputeScreenRect(const UiCanvas& canvas) const {
    const Widget* parent = ParentWidget();
    // Recurses to the topmost widget, which is placed in the canvas rectangle, then each level is
    // placed in the one above.
    const ScreenRect parentRect =
        parent != nullptr ? parent->ComputeScreenRect(canvas) : canvas.rect();
    return _layout.Place(parentRect, canvas.scale);
}

void Widget::Bind(FieldBinder& binder) {
    bool on = enabled();
    binder.Field("enabled", on);
    if (binder.IsReading()) {
        SetEnabled(on);
        // A preset first, so that explicit anchors in the same record win.
        std::string anchor;
        binder.Field("anchor", anchor);
        if (!anchor.empty()) {
            const auto preset = AnchorFromName(anchor);
            if (!preset) {
                binder.Fail("anchor", "unknown anchor \"" + anchor + "\"");
            }
            _layout.SetAnchor(*preset);
        }
    }
    binder.Field("anchorMin", _layout.anchorMin);
    binder.Field("anchorMax", _layout.anchorMax);
    binder.Field("pivot", _layout.pivot);
    binder.Field("position", _layout.anchoredPosition);
    binder.Field("size", _layout.sizeDelta);
    binder.Field("interactable", _interactable);
    binder.Field("blocksPointer", _blocksPointer);
}

}  // namespace engine
