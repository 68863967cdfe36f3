#pragma once

#include <cstddef>
#include <functional>

#include "world4/drawing/Point.h"

namespace zefo {

// Exact equality of points, with a matching hash, for point-keyed tables:
// std::unordered_map<Point, T, PointComparer, PointComparer>.
class PointComparer final {
public:
    bool operator()(const Point& a, const Point& b) const noexcept {
        return a.X == b.X && a.Y == b.Y;
    }

    std::size_t operator()(const Point& p) const noexcept {
        // -0.0 and 0.0 compare equal, so they must hash alike.
        const std::size_t hx = std::hash<double>{}(p.X == 0.0 ? 0.0 : p.X);
        const std::size_t hy = std::hash<double>{}(p.Y == 0.0 ? 0.0 : p.Y);
        return hx ^ (hy + 0x9e3779b97f4a7c15ULL + (hx << 6) + (hx >> 2));
    }
};

}  // namespace zefo
