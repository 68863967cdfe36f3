/*
 * Keeps a rectangle as a centre and a size in shape space. Both come from the sprite while fitting
 * is on; SetSize replaces them and turns fitting off. Reading the size refits first, so it
 * reflects the sprite shown now.
 */
#include "engine/input/BoxCollider2D.h"

#include <cmath>
#include <limits>

#include "engine/core/FieldBinder.h"

namespace engine {

Vector2 BoxCollider2D::size() const {
    RefreshFit();
    return _size;
}

void BoxCollider2D::SetSize(Vector2 size) {
    // Without this, a later refit would overwrite the size set here.
    StopFitting();
    _center = {};
    _size = {std::fabs(size.x), std::fabs(size.y)};
}

bool BoxCollider2D::ShapeContains(Vector2 p) const {
    const Vector2 d = p - _center;
    // Points on the edge count as inside, but a box without width or height contains nothing.
    return std::fabs(d.x) <= _size.x * 0.5f && std::fabs(d.y) <= _size.y * 0.5f && _size.x > 0 &&
           _size.y > 0;
}

bool BoxCollider2D::ShapeBounds(Vector2& min, Vector2& max) const {
    min = _center - _size * 0.5f;
    max = _center + _size * 0.5f;
    return _size.x > 0 && _size.y > 0;
}

void BoxCollider2D::FitTo(const Sprite* sprite) {
    if (sprite == nullptr) {
        return;  // keeps the last shape (a unit square before any sprite)
    }
    const Vector2 size = sprite->Size();
    const Vector2 pivot = sprite->Pivot();
    _size = size;
    // The object's origin lies at the pivot, a fraction of the size. A 2 by 4 sprite with pivot
    // (0.5, 0) gets its centre at (0, 2).
    _center = {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
}

void BoxCollider2D::Bind(FieldBinder& binder) {
    // The shape first: an explicit size stops fitting, unless "autoFit" says otherwise.
    if (binder.IsReading()) {
        // NaN marks an axis the data left out, which then keeps its current size: x = 3 alone
        // turns the unit square into 3 by 1.
        constexpr float UNSET = std::numeric_limits<float>::quiet_NaN();
        Vector2 size{UNSET, UNSET};
        binder.Field("size", size);
        if (!std::isnan(size.x) || !std::isnan(size.y)) {
            SetSize({std::isnan(size.x) ? _size.x : size.x, std::isnan(size.y) ? _size.y : size.y});
        }
    } else {
        binder.Field("size", _size);
    }
    Collider2D::Bind(binder);
}

}  // namespace engine
