#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Geometry.h"

namespace engine {

// How a line's texture follows it: stretched once over the whole length, or repeated every
// line width.
enum class LineTextureMode { Stretch, Tile };

struct LineStyle {
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool loop = false;
    // Extra vertices rounding each corner and each end; 0 gives sharp corners and flat ends.
    int cornerVertices = 0;
    int endCapVertices = 0;
    LineTextureMode textureMode = LineTextureMode::Stretch;
};

// Triangles covering a polyline. Width and colour change with the distance along the line
// from its start values to its end values. Repeated points are skipped; fewer than two
// distinct points give no triangles. In tile mode the line is cut where a repeat ends, so
// every u stays within 0..1 and no backend has to wrap textures.
Geometry TessellateLine(std::span<const Vector2> points, const LineStyle& style);

// The same into an existing geometry (its contents are replaced), to reuse its storage.
void TessellateLine(std::span<const Vector2> points, const LineStyle& style, Geometry& out);

}  // namespace engine
