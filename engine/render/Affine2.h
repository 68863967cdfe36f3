#pragma once

#include <cmath>

#include "engine/core/Vector2.h"

namespace engine {

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty). The columns (a, b) and (c, d) are
// where the local x and y axes go.
struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    constexpr Vector2 Apply(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    constexpr Vector2 ApplyVector(Vector2 v) const {
        return {a * v.x + c * v.y, b * v.x + d * v.y};
    }

    // From where the local origin, (1, 0) and (0, 1) land.
    static constexpr Affine2 FromPoints(Vector2 origin, Vector2 xEnd, Vector2 yEnd) {
        return {xEnd.x - origin.x, xEnd.y - origin.y, yEnd.x - origin.x,
                yEnd.y - origin.y, origin.x,          origin.y};
    }
    static constexpr Affine2 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }

    // this after other: Apply(other.Apply(p)).
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    // True when the axes stay along x and y (no turn, no shear), mirrored or not.
    bool IsAxisAligned(float epsilon = 1e-5f) const {
        return std::fabs(b) <= epsilon * std::fabs(a) && std::fabs(c) <= epsilon * std::fabs(d);
    }
};

}  // namespace engine
