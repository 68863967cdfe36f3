/*
 * Turns the mesh of the sibling MeshFilter into flat geometry for the painter, and measures its
 * box in world space. Draw keeps the converted geometry between frames and rebuilds it when the
 * mesh's version number differs from the one last built. The transform and the renderer's colour
 * are passed along at each draw, so moving or recolouring the object needs no rebuild.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/FieldBinder.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

bool MeshRenderer::WorldBounds(Bounds& bounds) const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr || filter->mesh()->vertices().empty()) {
        return false;
    }
    const Bounds local = filter->mesh()->bounds();
    const Vector3 lo = local.min();
    const Vector3 hi = local.max();
    Vector3 wlo;
    Vector3 whi;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose low or high on x, y and z: i = 5 (binary 101) gives hi.x,
        // lo.y, hi.z. All eight corners are needed, as a rotation can make any of them the
        // outermost.
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        const Vector3 w = transform()->TransformPoint(corner);
        if (i == 0) {
            wlo = whi = w;
        }
        wlo = {std::min(wlo.x, w.x), std::min(wlo.y, w.y), std::min(wlo.z, w.z)};
        whi = {std::max(whi.x, w.x), std::max(whi.y, w.y), std::max(whi.z, w.z)};
    }
    bounds = {(wlo + whi) * 0.5f, whi - wlo};
    return true;
}

void MeshRenderer::Draw(Painter& painter) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr) {
        return;
    }
    const Mesh& mesh = *filter->mesh();
    if (mesh.Version() != _builtVersion) {
        _geometry.Clear();
        const auto& vertices = mesh.vertices();
        const auto& colors = mesh.colors();
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            _geometry.AddVertex(vertices[i].XY(), i < colors.size() ? colors[i] : Color::White(),
                                {});
        }
        const auto& triangles = mesh.triangles();
        const int count = static_cast<int>(vertices.size());
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const int a = triangles[i];
            const int b = triangles[i + 1];
            const int c = triangles[i + 2];
            // Triangles with an index outside the vertex list are left out. Every vertex was added
            // above, in order, so the remaining indices need no renumbering.
            if (a >= 0 && b >= 0 && c >= 0 && a < count && b < count && c < count) {
                _geometry.AddTriangle(a, b, c);
            }
        }
        _builtVersion = mesh.Version();
    }
    painter.DrawGeometry(_geometry, WorldAffine(*transform()), _color);
}

void MeshRenderer::Bind(FieldBinder& binder) {
    Renderer::Bind(binder);
    binder.Field("color", _color);
}

}  // namespace engine
