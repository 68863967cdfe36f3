#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

class WidgetVisitor;

// A retained user-interface element on a game object: where it sits on the screen, whether a
// person may use it, and (in subclasses) its value and callbacks.
//
// A widget is laid out in the rectangle of the nearest ancestor object that has a widget, or
// in the whole screen. It is shown while it is enabled on an active object; it takes a
// person's input while it and every ancestor widget are interactable as well. Methods named
// User* and Click act as a person's input would: they do nothing (and return false) on a
// widget that is not interactable, and fire the callbacks. Plain setters are for code.
//
// Template fields: "enabled", "anchor" (a preset name: TopLeft, Top, TopRight, Left, Center, Right,
// BottomLeft, Bottom, BottomRight, Stretch), "anchorMin", "anchorMax", "pivot", "position"
// (points, y up), "size" (points), "interactable", "blocksPointer".
class Widget : public Component {
public:
    const RectLayout& layout() const { return _layout; }
    void SetLayout(const RectLayout& layout) { _layout = layout; }
    Vector2 anchoredPosition() const { return _layout.anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { _layout.anchoredPosition = position; }
    Vector2 size() const { return _layout.sizeDelta; }
    void SetSize(Vector2 size) { _layout.sizeDelta = size; }
    void SetAnchor(Anchor anchor) { _layout.SetAnchor(anchor); }
    void SetPivot(Vector2 pivot) { _layout.pivot = pivot; }

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Enabled on an active object.
    bool IsVisible() const { return isActiveAndEnabled(); }
    // Visible, and it and every ancestor widget interactable.
    bool IsInteractable() const;

    // Whether the widget keeps a pointer from what lies under it (the game field or lower
    // widgets). Labels let it through by default.
    bool blocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    // The nearest ancestor object's widget, or null.
    Widget* ParentWidget() const;
    ScreenRect ComputeScreenRect(const UiCanvas& canvas) const;

    virtual void Accept(WidgetVisitor& visitor) = 0;
    void Bind(FieldBinder& binder) override;
    // Shown widgets are kept in a list for the frame; subclasses hook in below instead.
    void OnEnable() final;
    void OnDisable() final;
    ~Widget() override;

protected:
    Widget(Vector2 size, bool blocksPointer);
    virtual void OnShown() {}
    virtual void OnHidden() {}

private:
    RectLayout _layout;
    bool _interactable = true;
    bool _blocksPointer = true;
};

}  // namespace engine
