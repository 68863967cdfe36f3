/*
 * Holds one piece's geometry and passes it to the engine mesh created in CheckAndAddComponents,
 * which must run before the other methods.
 */
#include "world4/drawing/MeshHandlerW4.h"

#include <memory>

namespace zefo {

void MeshHandlerW4::CheckAndAddComponents() {
    GameObjectHandler::CheckAndAddComponents();
    _meshFilter = CheckAndAddComponent<engine::MeshFilter>();
    _meshRenderer = CheckAndAddComponent<engine::MeshRenderer>();
    _mesh = std::make_shared<engine::Mesh>();
    _meshFilter->SetMesh(_mesh);
}

void MeshHandlerW4::CreateShapeMesh(std::vector<engine::Vector3> vertices,
                                    std::vector<int> triangles) {
    // Copied before the move below empties the argument; SetColor takes its colour count from this
    // copy.
    _vertices = vertices;
    _mesh->Clear();
    _mesh->SetVertices(std::move(vertices));
    _mesh->SetTriangles(std::move(triangles));
}

void MeshHandlerW4::SetColor(engine::Color color) {
    if (_mesh->vertices().empty()) {
        return;
    }
    _mesh->SetColors(std::vector<engine::Color>(_vertices.size(), color));
}

}  // namespace zefo
