/*
 * Sets a label's default size, sends it to the visitor's Label overload and binds its fields. Text
 * is kept as given, with no filtering, and alignment is bound by name.
 */
#include "engine/ui/Label.h"

#include "engine/core/FieldBinder.h"
#include "engine/ui/WidgetVisitor.h"

namespace engine {

Label::Label() : Widget({320.0f, 48.0f}, false) {}

void Label::Accept(WidgetVisitor& visitor) {
    visitor.Visit(*this);
}

void Label::Bind(FieldBinder& binder) {
    Widget::Bind(binder);
    binder.Field("text", _text);
    binder.Field("fontSize", _fontSize);
    binder.Field("color", _color);
    binder.Enum("alignment", _alignment,
                {{"Left", TextAlignment::Left},
                 {"Center", TextAlignment::Center},
                 {"Right", TextAlignment::Right}});
    binder.Field("wrap", _wrap);
}

}  // namespace engine
