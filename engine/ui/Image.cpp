/*
 * Gives an image its default size and tint and binds its template fields; the run-time picture is
 * not bound, so templates carry only the sprite.
 */
#include "engine/ui/Image.h"

#include "engine/core/FieldBinder.h"
#include "engine/ui/WidgetVisitor.h"

namespace engine {

Image::Image() : Image({160.0f, 160.0f}, Color::White()) {}

Image::Image(Vector2 size, Color color) : Widget(size, true), _color(color) {}

void Image::Accept(WidgetVisitor& visitor) {
    visitor.Visit(*this);
}

void Image::Bind(FieldBinder& binder) {
    Widget::Bind(binder);
    binder.Field("sprite", _sprite);
    binder.Field("color", _color);
    binder.Field("preserveAspect", _preserveAspect);
}

}  // namespace engine
