/*
 * Gives the button its default size and connects it to clicks, visitors and template fields.
 */
#include "engine/ui/Button.h"

#include "engine/core/FieldBinder.h"
#include "engine/ui/WidgetVisitor.h"

namespace engine {

Button::Button() : Widget({220.0f, 88.0f}, true) {}

// Interactability is checked here as well because the renderer queues clicks and runs them after
// the frame.
bool Button::Click() {
    if (!IsInteractable()) {
        return false;
    }
    onClick.Invoke();
    return true;
}

void Button::Accept(WidgetVisitor& visitor) {
    visitor.Visit(*this);
}

void Button::Bind(FieldBinder& binder) {
    Widget::Bind(binder);
    binder.Field("text", _text);
    binder.Field("fontSize", _fontSize);
    binder.Field("color", _color);
    binder.Field("textColor", _textColor);
    binder.Field("sprite", _sprite);
}

}  // namespace engine
