#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/FrameChanges.h"
#include "engine/core/Vector3.h"
#include "engine/render/Geometry.h"
#include "engine/render/LineTessellator.h"
#include "engine/render/Renderer.h"

namespace engine {

// The look of a line's surface: plain colour, or the sticker's repeating dashes.
enum class LineMaterial { Default, Sticker };

// A polyline with its own width and colour from start to end, drawn in world units.
//
// Positions are in world space, or (useWorldSpace false) in the object's local space, placed
// by its transform; the width is in world units either way. Corner and end-cap vertex counts
// 0 give sharp corners and flat ends, 12 give round ones. The tessellation is kept until a
// position, a setting or (for local positions) the transform changes.
//
// Template fields: "positions", "loop", "startWidth", "endWidth", "startColor", "endColor",
// "numCornerVertices", "numCapVertices", "material" ("default"/"sticker"), "textureMode"
// ("stretch"/"tile"), "useWorldSpace" and the renderer's.
class LineRenderer final : public Renderer {
public:
    LineRenderer();

    int positionCount() const { return static_cast<int>(_positions.size()); }
    // Extra positions start at the origin; fewer drop the last ones.
    void SetPositionCount(int count);
    // Index outside 0..positionCount-1: reads the origin, writes nothing.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions);

    bool loop() const { return _style.loop; }
    void SetLoop(bool loop);
    float startWidth() const { return _style.startWidth; }
    void SetStartWidth(float width);
    float endWidth() const { return _style.endWidth; }
    void SetEndWidth(float width);
    Color startColor() const { return _style.startColor; }
    void SetStartColor(Color color);
    Color endColor() const { return _style.endColor; }
    void SetEndColor(Color color);
    int numCornerVertices() const { return _style.cornerVertices; }
    void SetNumCornerVertices(int count);
    int numCapVertices() const { return _style.endCapVertices; }
    void SetNumCapVertices(int count);
    LineMaterial material() const { return _material; }
    void SetMaterial(LineMaterial material) {
        if (material != _material) {
            _material = material;
            Dirty();
        }
    }
    LineTextureMode textureMode() const { return _style.textureMode; }
    void SetTextureMode(LineTextureMode mode);
    bool useWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world);

    // The triangles as drawn last, in world units.
    const Geometry& WorldGeometry();

    void Draw(Painter& painter) override;
    std::uint64_t DrawStamp(std::uint64_t placement) override;
    void Bind(FieldBinder& binder) override;

    // Vertex counts above this add nothing visible and only cost triangles.
    static constexpr int MAX_EXTRA_VERTICES = 90;
    // The sticker's dash: opaque along the first part of each repeat, clear after.
    static BitmapPtr StickerTexture();

private:
    void Dirty() {
        _dirty = true;
        _stamp = NextStamp();
        FrameChanges::Mark();
    }

    std::vector<Vector3> _positions;
    LineStyle _style;
    LineMaterial _material = LineMaterial::Default;
    bool _useWorldSpace = true;

    bool _dirty = true;
    std::uint64_t _stamp = NextStamp();
    // The transform's placement stamp when the placement was last compared.
    std::uint64_t _placementSeen = 0;
    Affine2 _tessellatedWith;
    Geometry _geometry;
    std::vector<Vector2> _scratch;
};

}  // namespace engine
