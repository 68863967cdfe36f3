/*
 * Holds a mesh's vertex, triangle and colour lists; each setter replaces a whole list and ends in
 * Changed(), which renews the version.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/FrameChanges.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    _vertices = std::move(vertices);
    Vector3 lo;
    Vector3 hi;
    if (!_vertices.empty()) {
        // Starting from the first vertex keeps the origin out of the box: x values 2 and 6 give
        // centre 4 and size 4.
        lo = hi = _vertices.front();
        for (const Vector3& v : _vertices) {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
        }
    }
    _bounds = {(lo + hi) * 0.5f, hi - lo};
    Changed();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    _triangles = std::move(triangles);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    Changed();
}

void Mesh::Clear() {
    _vertices.clear();
    _triangles.clear();
    _colors.clear();
    _bounds = {};
    Changed();
}

void Mesh::Changed() {
    // Unique across all meshes, so a version also tells one mesh from another.
    static std::uint64_t next = 1;
    // The first change yields 2, so 0 remains the mark of a mesh never changed.
    _version = ++next;
    FrameChanges::Mark();
}

}  // namespace engine
