#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

// One corner of a triangle: where it is (world or local units, y up), its colour and its
// place on the texture (u along, v across; 0..1).
struct MeshVertex {
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;
};

// Indexed triangles, three indices each.
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int AddVertex(Vector2 position, Color color, Vector2 uv) {
        vertices.push_back({position, color, uv});
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace engine
