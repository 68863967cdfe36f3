#pragma once

#include "engine/input/Collider2D.h"

namespace engine {

// A rectangle: the sprite's rectangle when fitted, or a size set in code or the template
// ("size", centred on the offset). Without a sprite to fit, a unit square.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const;
    // An explicit size; the box stops fitting the sprite.
    void SetSize(Vector2 size);

    void Bind(FieldBinder& binder) override;

protected:
    bool ShapeContains(Vector2 point) const override;
    bool ShapeBounds(Vector2& min, Vector2& max) const override;
    void FitTo(const Sprite* sprite) override;

private:
    Vector2 _center;
    Vector2 _size{1.0f, 1.0f};
};

}  // namespace engine
