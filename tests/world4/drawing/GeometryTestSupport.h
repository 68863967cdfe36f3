#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "world4/drawing/Point.h"
#include "world4/drawing/PolygonSplitter.h"

namespace zefo {

void PrintTo(const Point& p, std::ostream* os);

namespace geometry_test {

// Exact area covered by at least one of the polygons (each read even-odd).
double UnionArea(const std::vector<Polygon>& polygons);

// Exact area of the points around which the outline winds a non-zero number of times.
double NonZeroArea(const std::vector<Point>& outline);

// How often the outline winds counter-clockwise around the point.
int WindingNumber(const std::vector<Point>& outline, const Point& p);

// Empty when the polygon is simple with at least 3 points and no straight or reversing
// corner; otherwise what is wrong with it.
std::string SimplicityFault(const Polygon& polygon);

// The same points in the same cyclic order, from any starting point.
bool IsSameCycle(const Polygon& a, const Polygon& b);

// Checks that the triangles (indices into the polygon) tile the polygon exactly and are
// all clockwise.
void ExpectTilesExactly(const Polygon& polygon, const std::vector<int>& triangles);

// A closed walk of unit steps on the grid, starting at (0, 0): steps / 4 steps each way,
// in an order shuffled from the seed, so it crosses, touches and runs back over itself.
std::vector<Point> ShuffledGridWalk(unsigned seed, int steps);

}  // namespace geometry_test
}  // namespace zefo
