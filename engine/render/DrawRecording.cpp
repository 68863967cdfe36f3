/*
 * Stores draw calls as data, so that one recording can be compared with another and played into a
 * real backend later. The vertices and indices of triangle calls are pooled in two shared arrays,
 * and a call finds its part by offset and count. Reset starts a recording, the draw methods then
 * append in call order, and SameAs and Replay read the result without changing it.
 */
#include "engine/render/DrawRecording.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

bool SameVertices(const std::vector<ScreenVertex>& x, const std::vector<ScreenVertex>& y) {
    // Bit for bit: the vertex holds no padding, and a float equal by value but not by bits
    // (0 and -0) draws the same anyway, so this errs only towards drawing again.
    static_assert(sizeof(ScreenVertex) == 5 * sizeof(float));
    // Equal sizes are checked first so that memcmp stays inside both arrays; empty lists never
    // reach it, as their data() may be null.
    return x.size() == y.size() &&
           (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(ScreenVertex)) == 0);
}

}  // namespace

void DrawRecording::Reset(int width, int height) {
    _width = width;
    _height = height;
    // Clearing keeps the vectors' capacity for the next recording, and releases the pictures the
    // old calls held.
    _calls.clear();
    _vertices.clear();
    _indices.clear();
}

bool DrawRecording::SameAs(const DrawRecording& other) const {
    if (_width != other._width || _height != other._height ||
        _calls.size() != other._calls.size() || _indices != other._indices ||
        !SameVertices(_vertices, other._vertices)) {
        return false;
    }
    for (std::size_t i = 0; i < _calls.size(); ++i) {
        const Call& x = _calls[i];
        const Call& y = other._calls[i];
        // Pictures are compared by pointer, not pixel by pixel: an equal copy in another bitmap
        // counts as a change.
        if (x.kind != y.kind || x.flipX != y.flipX || x.flipY != y.flipY || !(x.color == y.color) ||
            x.destination.x != y.destination.x || x.destination.y != y.destination.y ||
            x.destination.w != y.destination.w || x.destination.h != y.destination.h ||
            x.bitmap != y.bitmap || x.firstVertex != y.firstVertex ||
            x.vertexCount != y.vertexCount || x.firstIndex != y.firstIndex ||
            x.indexCount != y.indexCount) {
            return false;
        }
    }
    return true;
}

void DrawRecording::Replay(RenderBackend& target) const {
    for (const Call& call : _calls) {
        switch (call.kind) {
            case Kind::Clear:
                target.Clear(call.color);
                break;
            case Kind::Triangles:
                // Indices count from the call's own first vertex, so they are passed on as
                // recorded. After calls of 4 and 3 vertices, the second has firstVertex 4 and
                // vertexCount 3, and its index 0 means pooled vertex 4.
                target.DrawTriangles(
                    call.bitmap,
                    std::span<const ScreenVertex>(_vertices).subspan(call.firstVertex,
                                                                     call.vertexCount),
                    std::span<const int>(_indices).subspan(call.firstIndex, call.indexCount));
                break;
            case Kind::Image:
                target.DrawImage(call.bitmap, call.destination, call.color, call.flipX, call.flipY);
                break;
        }
    }
}

void DrawRecording::Clear(Color32 color) {
    Call call;
    call.kind = Kind::Clear;
    call.color = color;
    _calls.push_back(std::move(call));
}

void DrawRecording::DrawTriangles(const BitmapPtr& texture, std::span<const ScreenVertex> vertices,
                                  std::span<const int> indices) {
    Call call;
    call.kind = Kind::Triangles;
    call.bitmap = texture;
    // Both offsets must be taken before the inserts below, while the pool sizes still mark where
    // this call's data will begin.
    call.firstVertex = _vertices.size();
    call.vertexCount = vertices.size();
    call.firstIndex = _indices.size();
    call.indexCount = indices.size();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    _calls.push_back(std::move(call));
}

void DrawRecording::DrawImage(const BitmapPtr& image, PixelRect destination, Color32 tint,
                              bool flipX, bool flipY) {
    Call call;
    call.kind = Kind::Image;
    call.bitmap = image;
    call.destination = destination;
    call.color = tint;
    call.flipX = flipX;
    call.flipY = flipY;
    _calls.push_back(std::move(call));
}

}  // namespace engine
