#pragma once

#include <span>
#include <vector>

#include "world4/drawing/Point.h"

namespace zefo {

// Ear clipping of simple polygons given in either direction.
class Triangulator final {
public:
    Triangulator() = delete;

    // The signed area: positive when the points run counter-clockwise.
    static double Area(std::span<const Point> points);

    // Indices into `points`, three per triangle, every triangle clockwise. A simple polygon
    // of n points with no straight-through corners gives n - 2 triangles that cover it
    // exactly; corners of no area are skipped. Fewer than 3 points give no triangles, and
    // a polygon that crosses itself gives the triangles found before no ear was left.
    static std::vector<int> Triangulate(std::span<const Point> points);
};

}  // namespace zefo
