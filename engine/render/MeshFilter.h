#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws. Meshes are built in code (the
// game triangulates its fills); copies of the object share the mesh.
class MeshFilter final : public Component {
public:
    MeshFilter();

    // Never null: a filter starts with an empty mesh of its own.
    const MeshPtr& mesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);

private:
    MeshPtr _mesh;
};

}  // namespace engine
