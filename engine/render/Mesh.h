#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 size;

    Vector3 min() const { return center - size * 0.5f; }
    Vector3 max() const { return center + size * 0.5f; }
    bool Contains(Vector3 p) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
};

// Triangles in local space: vertices, three indices per triangle, and optionally one colour
// per vertex (white where missing). Every change gives it a new version, never used by any
// other mesh, so renderers know to rebuild what they keep. Main thread only.
class Mesh final {
public:
    const std::vector<Vector3>& vertices() const { return _vertices; }
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<int>& triangles() const { return _triangles; }
    // Indices outside the vertex list, and a count that is not a multiple of three, are
    // ignored when drawing.
    void SetTriangles(std::vector<int> triangles);
    const std::vector<Color>& colors() const { return _colors; }
    void SetColors(std::vector<Color> colors);
    void Clear();

    // The box around the vertices (all zero when there are none).
    Bounds bounds() const { return _bounds; }
    std::uint64_t Version() const { return _version; }

private:
    void Changed();

    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    std::vector<Color> _colors;
    Bounds _bounds;
    std::uint64_t _version = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
