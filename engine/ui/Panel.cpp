/*
 * An Image with a larger, slightly see-through default and a corner radius.
 */
#include "engine/ui/Panel.h"

#include "engine/core/FieldBinder.h"
#include "engine/ui/WidgetVisitor.h"

namespace engine {

Panel::Panel() : Image({600.0f, 400.0f}, Color{0.96f, 0.96f, 0.98f, 0.94f}) {}

// Without this override a panel would be visited as a plain Image.
void Panel::Accept(WidgetVisitor& visitor) {
    visitor.Visit(*this);
}

void Panel::Bind(FieldBinder& binder) {
    Image::Bind(binder);
    binder.Field("cornerRadius", _cornerRadius);
}

}  // namespace engine
