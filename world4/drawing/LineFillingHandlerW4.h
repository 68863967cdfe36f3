#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "framework/GameObjectHandler.h"
#include "world4/drawing/MeshHandlerW4.h"
#include "world4/drawing/TriangulatorHandlerW4.h"

namespace zefo {

// The filling of a closed line: the outline split into simple polygons, each triangulated and
// shown by its own mesh piece, all in one colour.
//
// Template field "meshes": the pieces the template holds. When a split gives more polygons
// than that, further pieces are made as copies of the first (or new ones when there is none),
// so no polygon is dropped.
class LineFillingHandlerW4 : public GameObjectHandler {
public:
    void CheckAndAddComponents() override;
    void Bind(engine::FieldBinder& binder) override;

    // vertices: the line's points, a repeated closing point already removed. Polygon k goes to
    // piece k; pieces left over from an earlier, larger split are emptied, so they show nothing.
    void CreateShapeMesh(const std::vector<engine::Vector2>& vertices);
    void SetColor(engine::Color color);

    // The live pieces, in polygon order.
    std::vector<MeshHandlerW4*> Meshes() const;

private:
    MeshHandlerW4& PieceAt(std::size_t index);

    engine::ObjectRef<TriangulatorHandlerW4> _triangulator;
    std::vector<engine::ObjectRef<MeshHandlerW4>> _meshes;
};

}  // namespace zefo
