#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Vector3.h"

namespace engine {

// A unit quaternion for orientations. Euler angles are in degrees and applied
// z, then x, then y (the usual order of 2D game engines), so a pure z angle is a 2D turn.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }

    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const float len = axis.Magnitude();
        if (len == 0.0f) {
            return Identity();
        }
        const float half = degrees * std::numbers::pi_v<float> / 360.0f;
        const float s = std::sin(half) / len;
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
    }

    static Quaternion Euler(Vector3 degrees) {
        return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
               AngleAxis(degrees.z, {0, 0, 1});
    }

    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    // Back to unit length (products drift); a zero quaternion becomes the identity.
    Quaternion Normalized() const {
        const float len = std::sqrt(x * x + y * y + z * z + w * w);
        if (len == 0.0f) {
            return Identity();
        }
        return {x / len, y / len, z / len, w / len};
    }

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Both signs of a quaternion are the same orientation.
    static bool SameOrientation(Quaternion a, Quaternion b, float tolerance = 1e-4f) {
        return std::fabs(std::fabs(Dot(a, b)) - 1.0f) <= tolerance;
    }

    // Euler angles in degrees, each normalised to [0, 360).
    Vector3 EulerAngles() const {
        constexpr float toDeg = 180.0f / std::numbers::pi_v<float>;
        const float sinX = 2.0f * (w * x - y * z);
        float ex;
        float ey;
        float ez;
        if (std::fabs(sinX) >= 0.9999f) {
            // Gimbal lock: fold the z turn into y.
            ex = std::copysign(90.0f, sinX);
            ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * toDeg;
            ez = 0.0f;
            ey = -ey;
        } else {
            ex = std::asin(sinX) * toDeg;
            ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * toDeg;
            ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * toDeg;
        }
        return {NormalizeAngle(ex), NormalizeAngle(ey), NormalizeAngle(ez)};
    }

    static float NormalizeAngle(float degrees) {
        float a = std::fmod(degrees, 360.0f);
        if (a < 0.0f) {
            a += 360.0f;
        }
        // Rounding noise close to a full turn reads as 0.
        if (a > 359.9995f || a == 0.0f) {
            a = 0.0f;  // also turns -0 into 0
        }
        return a;
    }
};

}  // namespace engine
