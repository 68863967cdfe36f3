/*
 * Owns the link to a mesh and converts that mesh to and from template fields. Bind copies the
 * mesh's lists into locals and offers them to the binder; when reading, it checks them and builds
 * a new mesh from the result.
 */
#include "engine/render/MeshFilter.h"

#include <nlohmann/json.hpp>
#include <cmath>

#include "engine/core/FieldBinder.h"
#include "engine/core/FrameChanges.h"

namespace engine {

MeshFilter::MeshFilter() : _mesh(std::make_shared<Mesh>()) {}

void MeshFilter::SetMesh(MeshPtr mesh) {
    FrameChanges::Mark();
    // Null is replaced by a fresh empty mesh, which keeps mesh() from ever returning null.
    _mesh = mesh ? std::move(mesh) : std::make_shared<Mesh>();
}

void MeshFilter::Bind(FieldBinder& binder) {
    std::vector<Vector3> vertices = _mesh->vertices();
    binder.Field("vertices", vertices);
    // Indices pass through as floats, so a fraction such as 1.5 reaches the check below instead of
    // being cut to 1.
    std::vector<float> triangles(_mesh->triangles().begin(), _mesh->triangles().end());
    binder.Field("triangles", triangles);
    nlohmann::ordered_json colors = nlohmann::ordered_json::array();
    for (const Color& c : _mesh->colors()) {
        colors.push_back({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
    }
    binder.Field("colors", colors);
    if (!binder.IsReading()) {
        return;
    }
    std::vector<int> indices;
    for (const float index : triangles) {
        // The finite test rejects NaN and infinity before the cast to int; 3.0 passes and becomes
        // 3.
        if (!(std::isfinite(index) && index >= 0.0f && index == std::floor(index))) {
            binder.Fail("triangles", "indices must be whole numbers of 0 or more");
        }
        indices.push_back(static_cast<int>(index));
    }
    if (!colors.is_array()) {
        binder.Fail("colors", "expected a list of colours");
    }
    std::vector<Color> read;
    for (const auto& entry : colors) {
        // Channels left out keep white's value, so {"r": 0.5} reads as 0.5, 1, 1, 1. Other keys
        // are ignored.
        Color c = Color::White();
        if (!entry.is_object()) {
            binder.Fail("colors", "expected {\"r\", \"g\", \"b\", \"a\"}, got " + entry.dump());
        }
        for (const auto& [key, channel] : {std::pair{"r", &c.r}, std::pair{"g", &c.g},
                                           std::pair{"b", &c.b}, std::pair{"a", &c.a}}) {
            if (const auto it = entry.find(key); it != entry.end()) {
                if (!it->is_number()) {
                    binder.Fail("colors", std::string("channel \"") + key + "\" must be a number");
                }
                *channel = it->get<float>();
            }
        }
        read.push_back(c);
    }
    // A mesh of its own: a copy must not change the original's.
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(indices));
    mesh->SetColors(std::move(read));
    // Swapped in only once complete; other holders of the old mesh keep it unchanged.
    _mesh = std::move(mesh);
}

}  // namespace engine
