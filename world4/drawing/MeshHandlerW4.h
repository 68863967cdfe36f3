#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/GameObjectHandler.h"

namespace zefo {

// One flat piece of a filling: a mesh of its own, handed to the filter on its object.
class MeshHandlerW4 : public GameObjectHandler {
public:
    // Fetches or adds the filter and renderer and gives the filter a new mesh, so copies of a
    // piece never share one.
    void CheckAndAddComponents() override;

    // Replaces the mesh's vertices and triangles.
    void CreateShapeMesh(std::vector<engine::Vector3> vertices, std::vector<int> triangles);
    // One colour per vertex; a piece without vertices stays as it is.
    void SetColor(engine::Color color);

    const std::vector<engine::Vector3>& Vertices() const { return _vertices; }
    const engine::Mesh& Mesh() const { return *_mesh; }

private:
    engine::MeshPtr _mesh;
    engine::ObjectRef<engine::MeshFilter> _meshFilter;
    engine::ObjectRef<engine::MeshRenderer> _meshRenderer;
    std::vector<engine::Vector3> _vertices;
};

}  // namespace zefo
