/*
 * Holds a collider's shape as a shared, constant set of loops, which come either from the sprite's
 * outline or from explicit points. FitTo and SetLoops replace the whole set and never edit it,
 * because fitted loops are shared with the cache behind SpriteOutlineLoops. The bounds,
 * containment and interior point are all worked out from the current set.
 */
#include "engine/input/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/FieldBinder.h"

namespace engine {

void PolygonCollider2D::SetShape(Shape shape) {
    if (shape != _shape) {
        _shape = shape;
        SetAutoFit(autoFit());  // fit again with the new shape
    }
}

const Loops& PolygonCollider2D::loops() const {
    // Refreshed before the dereference, so the caller sees the current fit. A later SetLoops or
    // FitTo can free the set, so the reference should not be kept.
    RefreshFit();
    return *_loops;
}

void PolygonCollider2D::SetLoops(Loops loops) {
    StopFitting();
    _loops = std::make_shared<Loops>(std::move(loops));
}

bool PolygonCollider2D::ShapeContains(Vector2 point) const {
    return LoopsContain(*_loops, point);
}

// Starts from an inverted box that any point will shrink into place. Without points it returns
// false and leaves the box inverted, so callers must check the result first.
bool PolygonCollider2D::ShapeBounds(Vector2& min, Vector2& max) const {
    constexpr float BIG = std::numeric_limits<float>::max();
    min = {BIG, BIG};
    max = {-BIG, -BIG};
    bool any = false;
    for (const auto& loop : *_loops) {
        for (const Vector2 p : loop) {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
            any = true;
        }
    }
    return any;
}

void PolygonCollider2D::FitTo(const Sprite* sprite) {
    _loops = sprite != nullptr ? SpriteOutlineLoops(*sprite, _shape == Shape::ConvexHull)
                               : std::make_shared<Loops>();
}

std::optional<Vector2> PolygonCollider2D::ShapeInteriorPoint() const {
    Vector2 min;
    Vector2 max;
    if (!ShapeBounds(min, max)) {
        return std::nullopt;
    }
    const Vector2 middle = (min + max) * 0.5f;
    if (LoopsContain(*_loops, middle)) {
        return middle;
    }
    // A ring or a crescent: the middle of the widest inside stretch of the middle row, or of
    // the row nearest to it that has one.
    constexpr int ROWS = 33;
    for (int k = 0; k < ROWS; ++k) {
        // Rows are tried outwards from the middle: 0, -1, 1, -2, 2, up to 16. As 16/34 is below
        // one half, each row stays inside the bounds.
        const int offset = (k + 1) / 2 * (k % 2 == 0 ? 1 : -1);
        const float y = middle.y + (max.y - min.y) * static_cast<float>(offset) / (ROWS + 1);
        std::vector<float> crossings;
        for (const auto& loop : *_loops) {
            const std::size_t n = loop.size();
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                const Vector2 a = loop[i];
                const Vector2 b = loop[j];
                if ((a.y > y) != (b.y > y)) {
                    crossings.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
                }
            }
        }
        std::sort(crossings.begin(), crossings.end());
        float widest = 0.0f;
        std::optional<Vector2> best;
        // By the even-odd rule the sorted crossings pair up as entry and exit, so the stretch
        // between two pairs is outside.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const float width = crossings[i + 1] - crossings[i];
            if (width > widest) {
                widest = width;
                best = Vector2{(crossings[i] + crossings[i + 1]) * 0.5f, y};
            }
        }
        if (best) {
            return best;
        }
    }
    return middle;
}

void PolygonCollider2D::Bind(FieldBinder& binder) {
    std::vector<Vector3> points;
    // A fitted outline is not written as points, since reading them back would go through SetLoops
    // and stop the fitting.
    if (!binder.IsReading() && _loops->size() == 1 && !autoFit()) {
        for (const Vector2 p : _loops->front()) {
            points.push_back({p.x, p.y, 0.0f});
        }
    }
    binder.Field("points", points);
    if (binder.IsReading() && !points.empty()) {
        std::vector<Vector2> loop;
        for (const Vector3& p : points) {
            loop.push_back(p.XY());
        }
        SetLoops({std::move(loop)});
    }
    binder.Enum("shape", _shape, {{"Outline", Shape::Outline}, {"ConvexHull", Shape::ConvexHull}});
    Collider2D::Bind(binder);
}

}  // namespace engine
