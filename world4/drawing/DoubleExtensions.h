#pragma once

namespace zefo {

// Comparisons that treat values closer than the tolerance as equal.
class DoubleExtensions final {
public:
    DoubleExtensions() = delete;

    // A difference of exactly the tolerance on the side that holds still counts, so
    // IsGreaterThanOrEqual(b + t, b, t) is true and a zero tolerance means plain >=.
    static bool IsGreaterThanOrEqual(double a, double b, double tolerance) {
        return a >= b || b - a < tolerance;
    }

    static bool IsLessThanOrEqual(double a, double b, double tolerance) {
        return a <= b || a - b < tolerance;
    }
};

}  // namespace zefo
