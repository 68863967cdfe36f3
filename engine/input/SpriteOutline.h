#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Bitmap;
class Sprite;

// Closed loops of points; a point is inside when a ray from it crosses the loops an odd number
// of times, so holes are loops too.
using Loops = std::vector<std::vector<Vector2>>;

// The outline of the opaque part of a picture, as loops in picture pixels (x right, y down).
//
// Pixels with alpha at or above `alphaThreshold` are solid. A large picture is looked at in
// cells of several pixels (a cell is solid if any of its pixels is, so the outline covers the
// shape), at most `maxCells` cells along its longer side. The cell edges between solid and
// clear are joined into loops, straight runs are merged, and the loops are simplified to
// within `tolerance` cells.
struct OutlineSettings {
    std::uint8_t alphaThreshold = 64;
    int maxCells = 128;
    float tolerance = 0.75f;
};
Loops TraceOutline(const Bitmap& picture, const OutlineSettings& settings = {});

// The smallest convex loop around the points (counter-clockwise in a y-up frame); fewer than
// three distinct points give what there is.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points);

// Drops points of a closed loop that lie within `tolerance` of the line kept around them.
std::vector<Vector2> SimplifyLoop(const std::vector<Vector2>& loop, float tolerance);

// Even-odd test of the point against the loops.
bool LoopsContain(const Loops& loops, Vector2 point);

// The sprite's outline (or its convex hull) in the sprite's local units around its pivot, y up,
// unmirrored; traced once per sprite and shape and shared. Main thread only.
std::shared_ptr<const Loops> SpriteOutlineLoops(const Sprite& sprite, bool convexHull);

}  // namespace engine
