/*
 * Tests points against a shape by bringing them into the shape's own space: the object's world
 * transform is undone, then the offset and the sprite's flips, and the derived class answers for
 * the plain shape. Fitting to the sprite is lazy: queries call RefreshFit first, which refits only
 * when needed. Enabled colliders share one static list, and each stores its index there so that it
 * can leave without a search.
 */
#include "engine/input/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldBinder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

std::vector<Collider2D*>& EnabledList() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

}  // namespace

const std::vector<Collider2D*>& Collider2D::Enabled() {
    return EnabledList();
}

void Collider2D::OnEnable() {
    // An index of 0 or more means already listed, so a repeated call adds no second entry.
    if (_enabledIndex < 0) {
        std::vector<Collider2D*>& list = EnabledList();
        _enabledIndex = static_cast<std::ptrdiff_t>(list.size());
        list.push_back(this);
    }
}

// The last one takes the place left: a panel or a task unloaded removes thousands at once, and
// the order does not matter (hits are sorted by scene order).
void Collider2D::LeaveEnabledList() {
    if (_enabledIndex < 0) {
        return;
    }
    std::vector<Collider2D*>& list = EnabledList();
    Collider2D* last = list.back();
    // With A B C listed and A leaving, C takes index 0 and the list becomes C B.
    list[static_cast<std::size_t>(_enabledIndex)] = last;
    last->_enabledIndex = _enabledIndex;
    list.pop_back();
    // Has to come last: when this collider is itself the last entry, the lines above write its old
    // index back.
    _enabledIndex = -1;
}

void Collider2D::OnDisable() {
    LeaveEnabledList();
}

Collider2D::~Collider2D() {
    // Covers a collider destroyed while still listed, which would leave a dangling pointer; after
    // OnDisable it does nothing.
    LeaveEnabledList();
}

void Collider2D::SetAutoFit(bool autoFit) {
    _autoFit = autoFit;
    _fitted = false;
}

void Collider2D::RefreshFit() const {
    if (!_autoFit || gameObject() == nullptr) {
        return;
    }
    const SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
    SpritePtr sprite = renderer != nullptr ? renderer->sprite() : nullptr;
    // _fitted tells "not fitted yet" from "fitted to no sprite", as the stored sprite is null in
    // both cases.
    if (_fitted && sprite == _fittedSprite) {
        return;
    }
    // The shape follows the sprite; fitting only changes derived state.
    auto* self = const_cast<Collider2D*>(this);
    self->FitTo(sprite.get());
    _fittedSprite = std::move(sprite);
    _fitted = true;
}

// The offset comes off before the mirroring, so flips don't move it: with offset (1,0) and flipX,
// local (3,0) becomes (2,0), then (-2,0).
Vector2 Collider2D::ToShape(Vector2 local) const {
    Vector2 p = local - _offset;
    if (_autoFit) {
        if (const SpriteRenderer* renderer = GetComponent<SpriteRenderer>()) {
            // A flipped sprite is mirrored about its pivot, the object's origin.
            if (renderer->flipX()) {
                p.x = -p.x;
            }
            if (renderer->flipY()) {
                p.y = -p.y;
            }
        }
    }
    return p;
}

// Reverses ToShape, so the mirror comes first and the offset last: (-2,0) becomes (2,0), then
// (3,0).
Vector2 Collider2D::FromShape(Vector2 shape) const {
    Vector2 p = shape;
    if (_autoFit) {
        if (const SpriteRenderer* renderer = GetComponent<SpriteRenderer>()) {
            if (renderer->flipX()) {
                p.x = -p.x;
            }
            if (renderer->flipY()) {
                p.y = -p.y;
            }
        }
    }
    return p + _offset;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    if (gameObject() == nullptr) {
        return false;
    }
    RefreshFit();
    const Affine2 world = WorldAffine(*transform());
    const float det = world.a * world.d - world.b * world.c;
    // A collider scaled to nothing has no area.
    if (!(std::fabs(det) > 1e-12f)) {
        // A NaN determinant ends here too, because the test asks for "not greater".
        return false;
    }
    // Applies the inverse of the 2x2 part after taking off the translation. With scale 2 the
    // determinant is 4, and r = (4,2) gives (8/4, 4/4) = (2,1).
    const Vector2 r = worldPoint - Vector2{world.tx, world.ty};
    const Vector2 local{(world.d * r.x - world.c * r.y) / det,
                        (-world.b * r.x + world.a * r.y) / det};
    return ShapeContains(ToShape(local));
}

bool Collider2D::LocalBounds(Vector2& min, Vector2& max) const {
    RefreshFit();
    Vector2 shapeMin;
    Vector2 shapeMax;
    if (!ShapeBounds(shapeMin, shapeMax)) {
        min = max = _offset;
        return false;
    }
    // A flip swaps the corners: x from -1 to 3 turns into 1 and -3, so the minimum and maximum are
    // taken anew below.
    const Vector2 a = FromShape(shapeMin);
    const Vector2 b = FromShape(shapeMax);
    min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    max = {std::max(a.x, b.x), std::max(a.y, b.y)};
    return true;
}

// Fits shapes that contain the middle of their bounds; a shape that may be hollow or bent there
// has to override this.
std::optional<Vector2> Collider2D::ShapeInteriorPoint() const {
    Vector2 min;
    Vector2 max;
    if (!ShapeBounds(min, max)) {
        return std::nullopt;
    }
    return (min + max) * 0.5f;
}

std::optional<Vector2> Collider2D::WorldCenter() const {
    if (gameObject() == nullptr) {
        return std::nullopt;
    }
    RefreshFit();
    const auto inside = ShapeInteriorPoint();
    if (!inside) {
        return std::nullopt;
    }
    return WorldAffine(*transform()).Apply(FromShape(*inside));
}

void Collider2D::Bind(FieldBinder& binder) {
    bool on = enabled();
    binder.Field("enabled", on);
    if (binder.IsReading()) {
        SetEnabled(on);
    }
    binder.Field("offset", _offset);
    binder.Field("autoFit", _autoFit);
    // Makes the next query fit again, since autoFit may just have been read.
    _fitted = false;
}

}  // namespace engine
