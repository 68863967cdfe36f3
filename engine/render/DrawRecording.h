#pragma once

#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// The calls one renderer made to a backend, kept to be played into another one later: the
// camera records a frame, and what is the same as the last frame need not be drawn again.
// The pictures stay held, so an equal recording means equal pixels.
class DrawRecording final : public RenderBackend {
public:
    // Empties it for an output of that size.
    void Reset(int width, int height);
    // The same calls with the same data, so the same pixels over the same picture.
    bool SameAs(const DrawRecording& other) const;
    void Replay(RenderBackend& target) const;
    bool Empty() const { return _calls.empty(); }

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    void Clear(Color32 color) override;
    void DrawTriangles(const BitmapPtr& texture, std::span<const ScreenVertex> vertices,
                       std::span<const int> indices) override;
    void DrawImage(const BitmapPtr& image, PixelRect destination, Color32 tint, bool flipX,
                   bool flipY) override;
    // Nothing is drawn yet while recording: an empty picture of the output's size.
    Bitmap ReadPixels() override { return Bitmap(_width, _height); }
    // The frame is ended by the camera, not by a renderer.
    void Present() override {}

private:
    enum class Kind : unsigned char { Clear, Triangles, Image };
    struct Call {
        Kind kind = Kind::Triangles;
        bool flipX = false;
        bool flipY = false;
        Color32 color;
        PixelRect destination;
        BitmapPtr bitmap;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    int _width = 1;
    int _height = 1;
    std::vector<Call> _calls;
    std::vector<ScreenVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
