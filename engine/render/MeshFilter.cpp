#include "engine/render/MeshFilter.h"

namespace engine {

MeshFilter::MeshFilter() : _mesh(std::make_shared<Mesh>()) {}

void MeshFilter::SetMesh(MeshPtr mesh) {
    _mesh = mesh ? std::move(mesh) : std::make_shared<Mesh>();
}

}  // namespace engine
