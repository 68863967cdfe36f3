#pragma once

#include <cmath>

#include "world4/drawing/Point.h"

namespace zefo {

// A segment between two points, stored with its lower point (smaller X, then smaller Y)
// as Left. It forgets its direction, and lines are matched by identity, never by value.
class Line final {
public:
    Line(const Point& start, const Point& end) {
        if (start.X < end.X || (start.X == end.X && start.Y < end.Y)) {
            _left = start;
            _right = end;
        } else {
            _left = end;
            _right = start;
        }
    }

    const Point& Left() const { return _left; }
    const Point& Right() const { return _right; }
    double Length() const { return std::hypot(_right.X - _left.X, _right.Y - _left.Y); }

private:
    Point _left;
    Point _right;
};

}  // namespace zefo
