#pragma once

#include <cstdint>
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

    // Keeps a copy of what is drawn so far, replacing the one kept before, and returns a
    // value naming it; 0 when this backend cannot keep pictures.
    virtual std::uint64_t KeepPicture() { return 0; }
    // Starts a frame from the kept picture `kept` names: every pixel becomes its, as Clear
    // would. False, and nothing done, when that is not the picture this backend keeps or the
    // output's size has changed since.
    virtual bool StartFromKept(std::uint64_t kept) {
        (void)kept;
        return false;
    }
    // Ends a frame.
    virtual void Present() = 0;

protected:
    // Never the same twice, across every backend.
    static std::uint64_t NextKeptName() {
        static std::uint64_t last = 0;
        return ++last;
    }
};

}  // namespace engine
