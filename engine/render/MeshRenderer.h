#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/FrameChanges.h"
#include "engine/render/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object, vertex colours multiplied by `color`.
// Template fields: "color" and the renderer's.
class MeshRenderer final : public Renderer {
public:
    Color color() const { return _color; }
    void SetColor(Color color) {
        if (!(color == _color)) {
            _color = color;
            FrameChanges::Mark();
        }
    }

    // The mesh's box in world space (the corners of its local box, placed by the transform);
    // false without a mesh filter or vertices.
    bool WorldBounds(Bounds& bounds) const;

    void Draw(Painter& painter) override;
    void Bind(FieldBinder& binder) override;

private:
    Color _color = Color::White();
    std::uint64_t _builtVersion = ~std::uint64_t{0};
    Geometry _geometry;
};

}  // namespace engine
