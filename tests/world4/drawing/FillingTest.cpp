/*
 * Checks how an outline becomes filled mesh pieces, from ear clipping up to the whole filling. The
 * first test drives the triangulator alone and compares exact index lists. The others build a
 * filling from its prefab, hand it outlines through CreateShapeMesh and read the resulting pieces
 * back. Since pieces are kept between calls, the tests also look at those a smaller outline leaves
 * without vertices.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "tests/world4/drawing/DrawingTestSupport.h"
#include "world4/drawing/LineFillingHandlerW4.h"
#include "world4/drawing/MeshHandlerW4.h"
#include "world4/drawing/TriangulatorHandlerW4.h"

namespace zefo {
namespace {

using namespace zefo::testing;

using FillingTest = DrawingTest;

LineFillingHandlerW4* NewFilling() {
    return GameObjectHandlerHelper::CreateAndGetFromPrefab<LineFillingHandlerW4>(
        std::string(DrawingTemplatePaths::SHAPE_MESH), std::nullopt);
}

// Unused pieces stay in Meshes() without vertices, so the size of that list does not tell how many
// polygons are filled.
std::size_t PiecesWithVertices(const LineFillingHandlerW4& filling) {
    std::size_t count = 0;
    for (const MeshHandlerW4* piece : filling.Meshes()) {
        count += piece->Vertices().empty() ? 0 : 1;
    }
    return count;
}

TEST_F(FillingTest, EarClippingTakesEitherDirection) {
    struct Case {
        const char* name;
        std::vector<engine::Vector2> points;
        std::vector<int> triangles;
    };
    // Indices refer to the points as given, yet each triangle comes out clockwise: 3, 2, 1 of the
    // first square is (0, 2), (2, 2), (2, 0).
    const std::vector<Case> cases = {
        {"counter-clockwise square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {3, 2, 1, 1, 0, 3}},
        {"clockwise square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, {0, 1, 2, 2, 3, 0}},
        {"two points", {{0, 0}, {2, 0}}, {}},
    };
    auto* triangulator = engine::GameObject::Create()->AddComponent<TriangulatorHandlerW4>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        triangulator->Initialize(c.points);
        EXPECT_EQ(triangulator->Triangulate(), c.triangles);
    }
}

TEST_F(FillingTest, ColourReachesOnlyPiecesWithVertices) {
    LineFillingHandlerW4* filling = NewFilling();
    filling->CreateShapeMesh({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    const engine::Color blue{0, 0, 1, 1};
    filling->SetColor(blue);
    const std::vector<MeshHandlerW4*> pieces = filling->Meshes();
    // With a single piece the loop below would check nothing.
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->Mesh().colors(), std::vector<engine::Color>(4, blue));
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        EXPECT_TRUE(pieces[k]->Mesh().colors().empty()) << "piece " << k;
    }
}

TEST_F(FillingTest, ASplitLargerThanTheTemplateGetsMorePiecesAndASmallerOneEmptiesTheRest) {
    // Six triangles in a row, each touching the next at one corner, walked out along the
    // bottom and back along the top: six polygons.
    std::vector<engine::Vector2> outline;
    for (int k = 0; k <= 6; ++k) {
        outline.push_back({2.0f * k, 0});
    }
    for (int k = 5; k >= 0; --k) {
        outline.push_back({2.0f * k + 1, 1});
        outline.push_back({2.0f * k, 0});
    }
    // The walk back ends on (0, 0), where it began; dropping that repeat leaves 18 points.
    outline.pop_back();
    LineFillingHandlerW4* filling = NewFilling();
    // Read before CreateShapeMesh, which may add pieces to this same list.
    const std::size_t templatePieces = filling->Meshes().size();
    filling->CreateShapeMesh(outline);
    EXPECT_GT(filling->Meshes().size(), templatePieces);
    EXPECT_EQ(PiecesWithVertices(*filling), 6u);
    for (const MeshHandlerW4* piece : filling->Meshes()) {
        EXPECT_EQ(piece->Mesh().triangles().size(), 3u);
    }
    const MeshHandlerW4* last = filling->Meshes().back();
    EXPECT_NE(&last->Mesh(), &filling->Meshes().front()->Mesh()) << "every piece has its own mesh";

    // One triangle after six polygons must leave vertices in one piece only.
    filling->CreateShapeMesh({{0, 0}, {2, 0}, {2, 2}});
    EXPECT_EQ(PiecesWithVertices(*filling), 1u) << "old polygons do not linger";
}

}  // namespace
}  // namespace zefo
