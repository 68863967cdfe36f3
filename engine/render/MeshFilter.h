#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws; the game builds its fills in code.
// Template fields (also how a copy of the object gets its own copy of the mesh):
// "vertices" [{"x","y","z"}...], "triangles" [indices...], "colors" [{"r","g","b","a"}...].
class MeshFilter final : public Component {
public:
    MeshFilter();

    // Never null: a filter starts with an empty mesh of its own.
    const MeshPtr& mesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);

    void Bind(FieldBinder& binder) override;

private:
    MeshPtr _mesh;
};

}  // namespace engine
