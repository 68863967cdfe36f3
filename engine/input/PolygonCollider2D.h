#pragma once

#include <memory>
#include <vector>

#include "engine/input/Collider2D.h"
#include "engine/input/SpriteOutline.h"

namespace engine {

// One or more closed loops (even-odd: a loop inside another is a hole). Fitted, they follow the
// opaque outline of the sprite's picture, or its convex hull ("shape": "Outline" or
// "ConvexHull"). Set in code or the template ("points", one loop), they are used as given.
class PolygonCollider2D final : public Collider2D {
public:
    enum class Shape { Outline, ConvexHull };

    Shape shape() const { return _shape; }
    void SetShape(Shape shape);

    const Loops& loops() const;
    // Explicit loops; the polygon stops fitting the sprite.
    void SetLoops(Loops loops);

    void Bind(FieldBinder& binder) override;

protected:
    bool ShapeContains(Vector2 point) const override;
    bool ShapeBounds(Vector2& min, Vector2& max) const override;
    void FitTo(const Sprite* sprite) override;
    std::optional<Vector2> ShapeInteriorPoint() const override;

private:
    Shape _shape = Shape::Outline;
    std::shared_ptr<const Loops> _loops = std::make_shared<Loops>();
};

}  // namespace engine
