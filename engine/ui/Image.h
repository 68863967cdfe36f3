#pragma once

#include "engine/core/Color.h"
#include "engine/core/SpriteRef.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Widget.h"

namespace engine {

// A picture (a sprite, or a picture made at run time such as a screen capture, tinted by the
// colour) or, without one, a plain coloured rectangle such as a colour swatch. Template
// fields: "sprite", "color", "preserveAspect".
class Image : public Widget {
public:
    Image();

    const SpriteRef& sprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite) { _sprite = std::move(sprite); }
    // A picture shown instead of the sprite (null: the sprite again).
    const BitmapPtr& picture() const { return _picture; }
    void SetPicture(BitmapPtr picture) { _picture = std::move(picture); }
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
    BitmapPtr _picture;
    Color _color = Color::White();
    bool _preserveAspect = false;
};

}  // namespace engine
