#pragma once

#include <vector>

#include "world4/drawing/Point.h"
#include "world4/drawing/PointComparer.h"

namespace zefo {

// Points in order around a polygon, the first not repeated at the end.
using Polygon = std::vector<Point>;

// Turns a closed outline that may cross, touch or run back over itself into simple
// polygons whose union is the area it encloses, ready for ear clipping.
class PolygonSplitter final {
public:
    // Points closer than this count as one; segments closer than this meet.
    static constexpr double TOLERANCE = 0.00001;

    // `points` is the outline in drawing order without a repeated closing point. An outline
    // of fewer than 3 points comes back as one polygon of those points; otherwise every
    // polygon is simple, has at least 3 points and no straight-through corners, and parts
    // of no area (spurs, lines run back over) are left out, so the list may be empty.
    // Throws GameException for a coordinate that is not a finite number.
    std::vector<Polygon> splitToPolygons(const std::vector<Point>& points) const;

    // Drops corners where the outline goes straight on or turns straight back (the tip of a
    // spur), including those where it wraps round from its last point to its first.
    static std::vector<Point> RemoveCollinearPoints(const std::vector<Point>& points);

private:
    // Splits one loop of the outline (from its origin back to it) and appends its polygons.
    void ResolvePath(const std::vector<Point>& path, std::vector<Polygon>& polygons) const;

    PointComparer _pointComparer;
};

}  // namespace zefo
