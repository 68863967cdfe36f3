#pragma once

#include "engine/core/Color.h"
#include "engine/core/SpriteRef.h"
#include "engine/ui/Widget.h"

namespace engine {

// A picture (a sprite, tinted by the colour) or, without a sprite, a plain coloured rectangle
// such as a colour swatch. Template fields: "sprite", "color", "preserveAspect".
class Image : public Widget {
public:
    Image();

    const SpriteRef& sprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite) { _sprite = std::move(sprite); }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Fits the picture inside the rectangle without stretching it.
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    void Accept(WidgetVisitor& visitor) override;
    void Bind(FieldBinder& binder) override;

protected:
    Image(Vector2 size, Color color);

private:
    SpriteRef _sprite;
    Color _color = Color::White();
    bool _preserveAspect = false;
};

}  // namespace engine
