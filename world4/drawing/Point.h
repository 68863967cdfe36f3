#pragma once

namespace zefo {

// A point of an outline being split or filled, in 64-bit precision.
struct Point {
    double X = 0.0;
    double Y = 0.0;

    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace zefo
