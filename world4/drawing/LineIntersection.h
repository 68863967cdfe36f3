#pragma once

#include <optional>

#include "world4/drawing/Line.h"
#include "world4/drawing/Point.h"

namespace zefo {

// Where two segments meet, with a tolerance: segments that come closer than the
// tolerance count as meeting.
class LineIntersection final {
public:
    LineIntersection() = delete;

    // FindIntersection with the tolerance 10^-precision (precision in decimal places).
    static std::optional<Point> Find(const Line& lineA, const Line& lineB, int precision);

    // The point where the segments meet: the crossing point, a shared end point, or for
    // collinear overlapping segments the start of the overlap seen from the left.
    // Throws GameException when both arguments are the same line.
    static std::optional<Point> FindIntersection(const Line& lineA, const Line& lineB,
                                                 double tolerance);

    // p lies in the segment's bounding box widened by the tolerance.
    static bool IsInsideLine(const Line& line, const Point& p, double tolerance);

    // p lies within the tolerance of the infinite line through the segment; never for a
    // segment of no length.
    static bool IsPointInsideLine(const Line& line, const Point& p, double tolerance);
};

}  // namespace zefo
