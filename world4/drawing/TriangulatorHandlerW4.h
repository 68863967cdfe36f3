#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "framework/GameObjectHandler.h"

namespace zefo {

// Ear clipping of one simple polygon on the filling object.
class TriangulatorHandlerW4 : public GameObjectHandler {
public:
    using GameObjectHandler::Initialize;
    // Keeps a copy of the polygon to triangulate.
    void Initialize(const std::vector<engine::Vector2>& points);
    // Indices into the kept points, three per triangle; empty for fewer than 3 points.
    std::vector<int> Triangulate() const;

    const std::vector<engine::Vector2>& Points() const { return m_points; }

private:
    std::vector<engine::Vector2> m_points;
};

}  // namespace zefo
