/*
 * Turns a line's outline into flat coloured meshes. The outline is rounded, loses a repeated
 * closing point and is split into polygons; each polygon is then triangulated and written to the
 * piece of the same index. Pieces are kept and reused from one outline to the next, and their
 * number only grows. Colour is written per vertex of the current meshes, so SetColor has to follow
 * CreateShapeMesh to reach a new shape.
 */
#include "world4/drawing/LineFillingHandlerW4.h"

#include <cmath>
#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "world4/drawing/Point.h"
#include "world4/drawing/PolygonSplitter.h"

namespace zefo {

namespace {

// Five decimal places, so float noise from dragging does not make near-equal points differ.
double Rounded(float value) {
    // 1.000004 becomes 100000.4, then 100000, then 1.0.
    return std::nearbyint(static_cast<double>(value) * 1e5) / 1e5;
}

}  // namespace

void LineFillingHandlerW4::CheckAndAddComponents() {
    GameObjectHandler::CheckAndAddComponents();
    _triangulator = CheckAndAddComponent<TriangulatorHandlerW4>();
}

void LineFillingHandlerW4::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("meshes", _meshes);
}

MeshHandlerW4& LineFillingHandlerW4::PieceAt(std::size_t index) {
    while (_meshes.size() <= index) {
        engine::GameObject* piece = nullptr;
        MeshHandlerW4* first = _meshes.empty() ? nullptr : _meshes.front().Get();
        if (first != nullptr) {
            piece = engine::Instantiate(*first->gameObject(), first->gameObject()->parent());
        } else {
            piece = engine::GameObject::Create("Mesh", gameObject());
            piece->AddComponent<MeshHandlerW4>();
        }
        // The size before the append is the new piece's index: with two pieces held, the third is
        // named "Mesh2".
        piece->SetName("Mesh" + std::to_string(_meshes.size()));
        _meshes.emplace_back(piece->GetComponent<MeshHandlerW4>());
    }
    if (!_meshes[index]) {
        // A piece removed from under the filling: stand in a fresh one.
        engine::GameObject* piece =
            engine::GameObject::Create("Mesh" + std::to_string(index), gameObject());
        _meshes[index] = piece->AddComponent<MeshHandlerW4>();
    }
    return *_meshes[index].Get();
}

void LineFillingHandlerW4::CreateShapeMesh(const std::vector<engine::Vector2>& vertices) {
    std::vector<Point> points;
    points.reserve(vertices.size());
    for (const engine::Vector2& vertex : vertices) {
        points.push_back(Point{Rounded(vertex.x), Rounded(vertex.y)});
    }
    // The test is exact, which works because both ends are already rounded.
    if (points.size() > 1 && points.front() == points.back()) {
        points.pop_back();
    }
    // Fewer than three points come back as one polygon, so piece 0 is still written. A non-finite
    // point throws here, before any piece has changed.
    const std::vector<Polygon> polygons = PolygonSplitter().splitToPolygons(points);

    for (std::size_t k = 0; k < polygons.size(); ++k) {
        std::vector<engine::Vector2> polygon;
        std::vector<engine::Vector3> meshVertices;
        polygon.reserve(polygons[k].size());
        meshVertices.reserve(polygons[k].size());
        for (const Point& point : polygons[k]) {
            const engine::Vector2 flat{static_cast<float>(point.X), static_cast<float>(point.Y)};
            polygon.push_back(flat);
            meshVertices.push_back(engine::Vector3{flat.x, flat.y, 0.0f});
        }
        // One triangulator serves all polygons in turn, so its result is taken before the next
        // Initialize.
        _triangulator->Initialize(polygon);
        PieceAt(k).CreateShapeMesh(std::move(meshVertices), _triangulator->Triangulate());
    }
    // After a split into three followed by one into a single polygon, pieces 1 and 2 are emptied
    // but kept for reuse.
    for (std::size_t k = polygons.size(); k < _meshes.size(); ++k) {
        if (MeshHandlerW4* stale = _meshes[k].Get()) {
            stale->CreateShapeMesh({}, {});
        }
    }
}

void LineFillingHandlerW4::SetColor(engine::Color color) {
    for (MeshHandlerW4* piece : Meshes()) {
        piece->SetColor(color);
    }
}

std::vector<MeshHandlerW4*> LineFillingHandlerW4::Meshes() const {
    std::vector<MeshHandlerW4*> pieces;
    for (const auto& piece : _meshes) {
        if (MeshHandlerW4* live = piece.Get()) {
            pieces.push_back(live);
        }
    }
    return pieces;
}

}  // namespace zefo
