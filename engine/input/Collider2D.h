#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer;

// A 2D area of its object, in the object's local x/y plane, that point queries can hit
// (Physics2D::OverlapPointAll). The object's world position, rotation and scale place it.
//
// A collider that fits itself to the sprite ("autoFit", the default until a shape is set
// explicitly) takes its shape from the SpriteRenderer on the same object, again whenever that
// renderer shows another sprite, and mirrors with the renderer's flips. "offset" moves the
// shape within the object. Template fields: "enabled", "offset", "autoFit".
class Collider2D : public Component {
public:
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    bool autoFit() const { return _autoFit; }
    void SetAutoFit(bool autoFit);

    // Whether the world point lies in the collider (its state, enabled or not, aside).
    bool OverlapPoint(Vector2 worldPoint) const;
    // The shape's bounding box in the object's local units; false for an empty shape.
    bool LocalBounds(Vector2& min, Vector2& max) const;
    // A world point inside the shape near its middle (a tap there hits it), or nothing for an
    // empty shape.
    std::optional<Vector2> WorldCenter() const;

    void Bind(FieldBinder& binder) override;
    void OnEnable() override;
    void OnDisable() override;
    ~Collider2D() override;

    // The enabled colliders of every runtime, in no set order: a tap looks
    // through these instead of every object of the scenes.
    static const std::vector<Collider2D*>& Enabled();

protected:
    // Shape space: the object's local units without offset and flips.
    virtual bool ShapeContains(Vector2 point) const = 0;
    virtual bool ShapeBounds(Vector2& min, Vector2& max) const = 0;
    virtual void FitTo(const Sprite* sprite) = 0;
    // A point of the shape near the middle of its bounds.
    virtual std::optional<Vector2> ShapeInteriorPoint() const;

    // Refits when the renderer's sprite changed since the last fit.
    void RefreshFit() const;
    // An explicit shape: no more fitting.
    void StopFitting() { _autoFit = false; }

private:
    // Local point to shape space and back (the same mirror both ways).
    Vector2 ToShape(Vector2 local) const;
    Vector2 FromShape(Vector2 shape) const;
    void LeaveEnabledList();

    Vector2 _offset;
    std::ptrdiff_t _enabledIndex = -1;  // place in the list of enabled colliders
    bool _autoFit = true;
    mutable bool _fitted = false;
    mutable SpritePtr _fittedSprite;
};

}  // namespace engine
