/*
 * Keeps a polyline and its style, and turns them into world-space triangles only when they are
 * needed. Setters mark the line dirty and give it a new draw stamp; WorldGeometry rebuilds the
 * triangles if the line is dirty or its placement differs from the one last used. DrawStamp looks
 * for a moved transform before drawing, so the stamp it returns already covers the move. Draw
 * hands the kept triangles to the painter.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/FieldBinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Compares bits, not values: 0 and -0 differ, which costs a needless rebuild at worst, while a NaN
// with the same bits counts as unchanged.
bool SameAffine(const Affine2& x, const Affine2& y) {
    return std::memcmp(&x, &y, sizeof(Affine2)) == 0;
}

// Negative, infinite and NaN widths become 0, so -2 gives 0 and 0.5 stays 0.5.
float ValidWidth(float width) {
    return std::isfinite(width) && width > 0.0f ? width : 0.0f;
}

}  // namespace

LineRenderer::LineRenderer() {
    _style.startWidth = 1.0f;
    _style.endWidth = 1.0f;
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; without the max, the cast would turn it into a huge size.
    _positions.resize(static_cast<std::size_t>(std::max(count, 0)));
    Dirty();
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        return {};
    }
    return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        return;
    }
    _positions[static_cast<std::size_t>(index)] = position;
    Dirty();
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    _positions = std::move(positions);
    Dirty();
}

void LineRenderer::SetLoop(bool loop) {
    _style.loop = loop;
    Dirty();
}
void LineRenderer::SetStartWidth(float width) {
    _style.startWidth = ValidWidth(width);
    Dirty();
}
void LineRenderer::SetEndWidth(float width) {
    _style.endWidth = ValidWidth(width);
    Dirty();
}
void LineRenderer::SetStartColor(Color color) {
    _style.startColor = color;
    Dirty();
}
void LineRenderer::SetEndColor(Color color) {
    _style.endColor = color;
    Dirty();
}
void LineRenderer::SetNumCornerVertices(int count) {
    // Out-of-range counts are pulled to the nearest limit: -1 becomes 0 and 200 becomes 90.
    _style.cornerVertices = std::clamp(count, 0, MAX_EXTRA_VERTICES);
    Dirty();
}
void LineRenderer::SetNumCapVertices(int count) {
    _style.endCapVertices = std::clamp(count, 0, MAX_EXTRA_VERTICES);
    Dirty();
}
void LineRenderer::SetTextureMode(LineTextureMode mode) {
    _style.textureMode = mode;
    Dirty();
}
void LineRenderer::SetUseWorldSpace(bool world) {
    _useWorldSpace = world;
    Dirty();
}

const Geometry& LineRenderer::WorldGeometry() {
    // World-space positions ignore the object's transform, so moving the object never makes such a
    // line rebuild.
    const Affine2 placement = _useWorldSpace ? Affine2{} : WorldAffine(*transform());
    if (_dirty || !SameAffine(placement, _tessellatedWith)) {
        // When dirty, the stamp was already renewed by Dirty() or DrawStamp; a second one here
        // would make the line look changed again next time.
        if (!_dirty) {
            // Moved since it was last drawn.
            _stamp = NextStamp();
        }
        _scratch.clear();
        for (const Vector3& p : _positions) {
            // Points are placed before tessellation, so the transform's scale moves them but does
            // not widen the line. Their z is dropped.
            _scratch.push_back(placement.Apply(p.XY()));
        }
        TessellateLine(_scratch, _style, _geometry);
        _tessellatedWith = placement;
        _dirty = false;
    }
    return _geometry;
}

std::uint64_t LineRenderer::DrawStamp(std::uint64_t placement) {
    // A line placed by its transform draws anew when the transform has moved.
    if (!_useWorldSpace) {
        // The matrix is worked out only when the placement stamp is new. If it then equals the one
        // tessellated with, the draw stamp stays and the triangles are still good.
        if (placement != _placementSeen) {
            _placementSeen = placement;
            if (!SameAffine(WorldAffine(*transform()), _tessellatedWith)) {
                // Marking it dirty makes WorldGeometry rebuild without taking another stamp, so
                // the one returned here stays valid for what is drawn.
                _dirty = true;
                _stamp = NextStamp();
            }
        }
    }
    return _stamp;
}

BitmapPtr LineRenderer::StickerTexture() {
    // Each repeat (one line width long): a dash over 60% of it, then a gap.
    static const BitmapPtr texture = [] {
        auto bitmap = std::make_shared<Bitmap>(32, 8, Color32{255, 255, 255, 0});
        for (int y = 0; y < 8; ++y) {
            // 19 of the 32 columns are opaque, the nearest whole number to 60% (19.2).
            for (int x = 0; x < 19; ++x) {
                bitmap->SetPixel(x, y, Color32{255, 255, 255, 255});
            }
        }
        return BitmapPtr(bitmap);
    }();
    // The same pointer comes back on every call, which lets recordings that compare pictures by
    // pointer match from frame to frame.
    return texture;
}

void LineRenderer::Draw(Painter& painter) {
    const Geometry& geometry = WorldGeometry();
    // The vertices already carry world positions and the line's colours, so no further placement
    // or tint is given.
    painter.DrawGeometry(geometry, Affine2{}, Color::White(),
                         _material == LineMaterial::Sticker ? StickerTexture() : nullptr);
}

void LineRenderer::Bind(FieldBinder& binder) {
    Renderer::Bind(binder);
    binder.Field("positions", _positions);
    binder.Field("loop", _style.loop);
    binder.Field("startWidth", _style.startWidth);
    binder.Field("endWidth", _style.endWidth);
    binder.Field("startColor", _style.startColor);
    binder.Field("endColor", _style.endColor);
    binder.Field("numCornerVertices", _style.cornerVertices);
    binder.Field("numCapVertices", _style.endCapVertices);
    binder.Enum("material", _material,
                {{"default", LineMaterial::Default}, {"sticker", LineMaterial::Sticker}});
    binder.Enum("textureMode", _style.textureMode,
                {{"stretch", LineTextureMode::Stretch}, {"tile", LineTextureMode::Tile}});
    binder.Field("useWorldSpace", _useWorldSpace);
    // The binder writes straight into the fields, past the setters, so their limits and the
    // Dirty() call are applied here.
    if (binder.IsReading()) {
        _style.startWidth = ValidWidth(_style.startWidth);
        _style.endWidth = ValidWidth(_style.endWidth);
        _style.cornerVertices = std::clamp(_style.cornerVertices, 0, MAX_EXTRA_VERTICES);
        _style.endCapVertices = std::clamp(_style.endCapVertices, 0, MAX_EXTRA_VERTICES);
        Dirty();
    }
}

}  // namespace engine
