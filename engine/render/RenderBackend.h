#pragma once

#include <span>

#include "engine/render/Bitmap.h"
#include "engine/render/Color32.h"

namespace engine {

// A triangle corner in output pixels (x right, y down); laid out as SDL_Vertex.
struct ScreenVertex {
    float x = 0.0f;
    float y = 0.0f;
    Color32 color;
    float u = 0.0f;
    float v = 0.0f;
};

// A rectangle of whole output pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// Where pictures go: a window's renderer or an off-screen target. Everything is in output
// pixels; the camera does the world-to-screen work. Pixels drawn are blended over what is
// there (straight alpha).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Starts a frame: every pixel becomes `color`.
    virtual void Clear(Color32 color) = 0;
    // Triangles with per-vertex colour; with a texture its texels are multiplied by it.
    virtual void DrawTriangles(const BitmapPtr& texture, std::span<const ScreenVertex> vertices,
                               std::span<const int> indices) = 0;
    // An upright picture into a whole-pixel rectangle: the quick way for sprites and text.
    virtual void DrawImage(const BitmapPtr& image, PixelRect destination, Color32 tint, bool flipX,
                           bool flipY) = 0;
    // What has been drawn since Clear, as RGBA.
    virtual Bitmap ReadPixels() = 0;
    // Ends a frame.
    virtual void Present() = 0;
};

}  // namespace engine
