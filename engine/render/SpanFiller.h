#pragma once

#include <cstdint>
#include <span>

#include "engine/render/RenderBackend.h"

namespace engine {

// Rows of ARGB8888 pixels to fill into; `top` is the row of the whole picture that row 0 is.
struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    int width = 0;
    int height = 0;
    int top = 0;
};

// Fills untextured triangles with their interpolated vertex colours, blended over what is
// there when not opaque. A pixel belongs to a triangle when its centre does (edges shared by
// two triangles are split exactly, so a mesh has neither gaps nor double-blended seams).
//
// SDL's software renderer tests every pixel of a triangle's bounding box; a long diagonal
// line wastes most of that. Going row by row costs only what is covered.
void FillTriangles(const PixelRows& target, std::span<const ScreenVertex> vertices,
                   std::span<const int> indices);

}  // namespace engine
