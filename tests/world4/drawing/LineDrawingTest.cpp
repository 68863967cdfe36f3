/*
 * Exercises a drawn line through its public calls and reads the outcome from the renderers below
 * it. A line keeps one list of local points and shows it in two ways: a round segment for each
 * pair of neighbouring points, and a single sharp renderer through them all. The tests change
 * points, mode, width, colour or filling and check that both renderings follow, including the one
 * currently hidden. The last two build lines from saved records and compare what is written back
 * or reported as missing.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"
#include "tests/world4/drawing/DrawingTestSupport.h"
#include "world4/drawing/DrawingSizeTables.h"
#include "world4/drawing/MeshHandlerW4.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::HasSubstr;

using LineDrawingTest = DrawingTest;

// Looks at the enabled flag alone; it says nothing about colour, width or whether the object is
// active.
bool Visible(const LineRendererHandlerW4* renderer) {
    return renderer->Renderer().enabled();
}

TEST_F(LineDrawingTest, ANewRobotLineHasTwoPointsAndOneVisibleRoundSegment) {
    // The position moves the line's own transform while both points stay at its local origin.
    // Width step 2 is 0.5 units at the fixture's playground scale of 1.
    LineDrawingHandlerW4* line = NewRobotLine({1.5f, -2.0f}, 2);
    EXPECT_EQ(line->Points(), (std::vector<engine::Vector2>{{0, 0}, {0, 0}}));
    ASSERT_EQ(line->RoundLineRenderers().size(), 1u);
    LineRendererHandlerW4* segment = line->RoundLineRenderers()[0];
    EXPECT_EQ(segment->PositionsCounts(), 2);
    EXPECT_TRUE(Visible(segment));
    EXPECT_EQ(segment->Renderer().numCornerVertices(), 12);
    EXPECT_EQ(segment->Renderer().numCapVertices(), 12);
    EXPECT_FLOAT_EQ(segment->Renderer().startWidth(), 0.5f);
    EXPECT_EQ(segment->gameObject()->name(), "LineRenderer");

    LineRendererHandlerW4* sharp = line->SharpLineRenderer();
    EXPECT_EQ(sharp->PositionsCounts(), 2);
    EXPECT_FALSE(Visible(sharp)) << "a round line hides its sharp rendering";
    EXPECT_EQ(sharp->Renderer().numCornerVertices(), 0);
    EXPECT_EQ(sharp->gameObject()->name(), "SharpLineRenderer");
    EXPECT_EQ(line->LocalPosition(), (engine::Vector3{1.5f, -2.0f, 0}));

    // The object takes its name at start rather than in Initialize, so the check needs a frame to
    // have run.
    runtime.Step();
    EXPECT_EQ(line->gameObject()->name(), "Line") << "named when started";
}

TEST_F(LineDrawingTest, PointsGrowShrinkAndDragBothRenderings) {
    auto* line = GameObjectHandlerHelper::CreateAndGetFromPrefab<LineHandlerW4Play>(
        std::string(DrawingTemplatePaths::LINE_DRAWING_PLAY), std::nullopt);
    line->Initialize({0, 0}, false);
    // Neither call may fail or create a point while the list is empty, unlike the same drag on a
    // one-point line further down.
    line->UpdateLastPointPosition({5, 5});
    line->RemoveLastPoint();
    EXPECT_TRUE(line->Points().empty()) << "an empty line ignores both";

    line->AddPoint({0, 0}, false);
    EXPECT_TRUE(line->RoundLineRenderers().empty()) << "one point has no segment";
    line->UpdateLastPointPosition({2, 0});
    EXPECT_EQ(line->Points(), (std::vector<engine::Vector2>{{0, 0}, {2, 0}}))
        << "a one-point line first gets its second point, then it moves";
    ASSERT_EQ(line->RoundLineRenderers().size(), 1u);

    // Replicating adds a second (2, 0), which the drag then moves to (2, 3). The earlier corner
    // stays put, and the new segment runs from it to the dragged point.
    line->ReplicateLastPoint(false);
    line->UpdateLastPointPosition({2, 3});
    ASSERT_EQ(line->RoundLineRenderers().size(), 2u);
    const engine::LineRenderer& second = line->RoundLineRenderers()[1]->Renderer();
    // Read before RemoveLastPoint, which takes this segment away and would leave the reference
    // unusable.
    EXPECT_EQ(second.positions(), (std::vector<engine::Vector3>{{2, 0, 0}, {2, 3, 0}}));
    EXPECT_EQ(line->SharpLineRenderer()->Renderer().positions(),
              (std::vector<engine::Vector3>{{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}));

    line->RemoveLastPoint();
    EXPECT_EQ(line->Points().size(), 2u);
    EXPECT_EQ(line->RoundLineRenderers().size(), 1u);
    // The handler's count and the renderer's own are checked separately, since both have to
    // shrink.
    EXPECT_EQ(line->SharpLineRenderer()->PositionsCounts(), 2);
    EXPECT_EQ(line->SharpLineRenderer()->Renderer().positionCount(), 2);
}

TEST_F(LineDrawingTest, TheModeDecidesWhichRenderingShowsOnlyWhileVisible) {
    // Three points give two round segments, so the loops below cover more than the first one.
    LineDrawingHandlerW4* line = StrokeThrough({{0, 0}, {2, 0}, {2, 2}}, 1, engine::Color::White());
    line->HideLine();
    line->SetSharpEndings(true);
    EXPECT_TRUE(line->HasSharpEnds());
    EXPECT_FALSE(Visible(line->SharpLineRenderer())) << "a hidden line only takes the flag";
    for (LineRendererHandlerW4* segment : line->RoundLineRenderers()) {
        EXPECT_FALSE(Visible(segment));
    }
    // Showing the line applies the mode chosen while it was hidden: the sharp rendering appears
    // and the round segments stay off.
    line->ShowLine();
    EXPECT_TRUE(Visible(line->SharpLineRenderer()));
    for (LineRendererHandlerW4* segment : line->RoundLineRenderers()) {
        EXPECT_FALSE(Visible(segment));
    }
    line->SetSharpEndings(false);
    EXPECT_FALSE(Visible(line->SharpLineRenderer()));
    for (LineRendererHandlerW4* segment : line->RoundLineRenderers()) {
        EXPECT_TRUE(Visible(segment));
    }
}

TEST_F(LineDrawingTest, WidthStepsFollowTheTableAndUnknownStepsFailUntouched) {
    // Steps 5 to 7 share one width, so the real width cannot be turned back into a step.
    const std::vector<std::pair<int, float>> table = {{1, 0.2f}, {2, 0.5f}, {3, 0.9f}, {4, 1.4f},
                                                      {5, 2.0f}, {6, 2.0f}, {7, 2.0f}};
    LineDrawingHandlerW4* line = NewRobotLine({0, 0});
    for (const auto& [step, real] : table) {
        SCOPED_TRACE(step);
        // The scale multiplies the table value: step 1 at scale 2 gives 0.2 * 2 = 0.4. Round and
        // sharp renderings must agree, whichever is showing.
        line->SetWidth(step, 2.0f);
        EXPECT_FLOAT_EQ(line->RoundLineRenderers()[0]->Renderer().endWidth(), real * 2.0f);
        EXPECT_FLOAT_EQ(line->SharpLineRenderer()->Renderer().startWidth(), real * 2.0f);
    }
    // A known good state for the failing calls below, which must leave both the step and the
    // rendered width of 0.9 as they were.
    line->SetWidth(3, 1.0f);
    // The values just outside either end of the table.
    for (int bad : {0, 8}) {
        SCOPED_TRACE(bad);
        const std::string message = FailureOf([&] { line->SetWidth(bad, 1.0f); });
        EXPECT_THAT(message, HasSubstr("Value under key (" + std::to_string(bad) +
                                       ") doesn't exist in dictionary ({\"1\":0.2,"));
        EXPECT_EQ(line->Width(), 3);
        EXPECT_FLOAT_EQ(line->RoundLineRenderers()[0]->Renderer().startWidth(), 0.9f);
    }
    // Rescaling starts from the kept step, not from the current width: step 3 at scale 0.5 is 0.9
    // * 0.5 = 0.45. This also shows that the failed steps left nothing behind.
    line->UpdateScale(0.5f);
    EXPECT_FLOAT_EQ(line->RoundLineRenderers()[0]->Renderer().startWidth(), 0.45f);
}

TEST_F(LineDrawingTest, ColourLayerAndOrderReachTheRenderersAndTheSortingGroup) {
    LineDrawingHandlerW4* line = NewRobotLine({0, 0});
    // Passing true gives the new segment the sticker material with a tiled texture. It comes
    // before the colour so that SetColor has two segments to reach.
    line->ReplicateLastPoint(true);
    const engine::Color red{1, 0, 0, 1};
    line->SetColor(red);
    line->SetUnderTiles(true);
    line->SetOrder(7);
    for (LineRendererHandlerW4* segment : line->RoundLineRenderers()) {
        EXPECT_EQ(segment->Renderer().startColor(), red);
        EXPECT_EQ(segment->Renderer().endColor(), red);
    }
    EXPECT_EQ(line->SharpLineRenderer()->Renderer().endColor(), red);
    // Layer and order are set on the sorting group, which places the whole line at once instead of
    // each renderer by itself.
    auto* group = line->gameObject()->GetComponentInChildren<engine::SortingGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->sortingLayerName(), "UnderTiles");
    EXPECT_EQ(group->sortingOrder(), 7);
    line->SetUnderTiles(false);
    EXPECT_EQ(group->sortingLayerName(), "Carpet");

    const engine::LineRenderer& oblique = line->RoundLineRenderers()[1]->Renderer();
    EXPECT_EQ(oblique.material(), engine::LineMaterial::Sticker);
    EXPECT_EQ(oblique.textureMode(), engine::LineTextureMode::Tile);
    // The oblique look belongs to the segment it was made for; the earlier one keeps its material.
    EXPECT_EQ(line->RoundLineRenderers()[0]->Renderer().material(), engine::LineMaterial::Default);
    line->SetDefaultMaterialForLastLine();
    // The same renderer is read again, so the segment is changed in place and both its material
    // and its texture mode go back.
    EXPECT_EQ(oblique.material(), engine::LineMaterial::Default);
    EXPECT_EQ(oblique.textureMode(), engine::LineTextureMode::Stretch);
}

TEST_F(LineDrawingTest, AClosedLineFillsWithoutItsRepeatedClosingPoint) {
    struct Case {
        const char* name;
        std::vector<engine::Vector2> points;
    };
    // Both outlines describe one square. The first has five points, and its closing repeat must be
    // dropped before triangulation to reach the same four vertices as the second.
    const std::vector<Case> cases = {
        {"returns to its start", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}},
        {"ends elsewhere", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineDrawingHandlerW4* line = StrokeThrough(c.points, 1, engine::Color::White());
        const engine::Color green{0, 1, 0, 1};
        line->SetFilling(green);
        ASSERT_NE(line->ShapeMesh(), nullptr);
        EXPECT_TRUE(line->HasFilling());
        EXPECT_EQ(line->FillingColor(), green);
        EXPECT_EQ(line->ShapeMesh()->gameObject()->transform()->GetSiblingIndex(), 0)
            << "the filling is the holder's first child, under the renderers";
        const std::vector<MeshHandlerW4*> pieces = line->ShapeMesh()->Meshes();
        ASSERT_FALSE(pieces.empty());
        EXPECT_EQ(pieces[0]->Vertices().size(), 4u);
        // Four corners make two triangles, thus six indices, and the colour is stored once for
        // each vertex.
        EXPECT_EQ(pieces[0]->Mesh().triangles().size(), 6u);
        EXPECT_EQ(pieces[0]->Mesh().colors(), std::vector<engine::Color>(4, green));
    }
}

TEST_F(LineDrawingTest, RemovingAFillingAndFillingAgainInOneFrameMakesAFreshOne) {
    LineDrawingHandlerW4* line =
        StrokeThrough({{0, 0}, {2, 0}, {2, 2}, {0, 0}}, 1, engine::Color::White());
    line->SetFilling(engine::Color{0, 0, 1, 1});
    LineFillingHandlerW4* first = line->ShapeMesh();
    // No frame runs between removing and filling again, so the old filling may still exist when
    // the new one is requested.
    line->RemoveFilling();
    EXPECT_FALSE(line->HasFilling());
    // Without a colour the line falls back on the blue it was given before, which shows that
    // removal does not clear it.
    line->SetFilling(std::nullopt);
    ASSERT_NE(line->ShapeMesh(), nullptr);
    EXPECT_NE(line->ShapeMesh(), first) << "the dying filling is not reused";
    EXPECT_EQ(line->FillingColor(), (engine::Color{0, 0, 1, 1})) << "no colour keeps the last";
    // Lets the removed filling finish going away; that must not take the new one with it or clear
    // the line's pointer to it.
    runtime.Step();
    ASSERT_NE(line->ShapeMesh(), nullptr);
    EXPECT_TRUE(line->ShapeMesh()->gameObject()->activeInHierarchy());
}

TEST_F(LineDrawingTest, RecordsRoundTripWithFillingKeysOnlyWhenFilled) {
    // The points return to their start and every optional part is switched on, so one record
    // covers the sharp mode, the loop and the filling.
    const ConfigDict record = ConfigDict::parse(R"({
        "local-position": {"x": 1, "y": 2},
        "under-tiles": false, "sorting-order": 3, "width": 4,
        "color": {"r": 1, "g": 0.5, "b": 0},
        "points": [{"x": 0, "y": 0}, {"x": 2, "y": 0}, {"x": 2, "y": 2}, {"x": 0, "y": 0}],
        "sharp-line": true, "sharp-line-loop": true, "is-line-visible": true,
        "has-filling": true, "filling-color": {"r": 0, "g": 0, "b": 1}
    })");
    auto* line = GameObjectHandlerHelper::CreateAndGetFromPrefab<LineHandlerW4Play>(
        std::string(DrawingTemplatePaths::LINE_DRAWING_PLAY), std::nullopt);
    line->Initialize(record);
    EXPECT_EQ(line->Points().size(), 4u);
    // Round segments are built even though the record asks for a sharp line, one fewer than the
    // points.
    EXPECT_EQ(line->RoundLineRenderers().size(), 3u);
    EXPECT_TRUE(line->SharpLineRenderer()->Renderer().loop());
    EXPECT_TRUE(Visible(line->SharpLineRenderer()));
    EXPECT_EQ(line->FillingColor(), (engine::Color{0, 0, 1, 1}));
    // Width step 4 of the table at scale 1.
    EXPECT_FLOAT_EQ(line->SharpLineRenderer()->Renderer().startWidth(), 1.4f);

    ConfigDict saved = line->SaveStatus();
    for (const char* key :
         {"under-tiles", "sorting-order", "width", "color", "sharp-line", "is-line-visible",
          "sharp-line-loop", "has-filling", "filling-color", "points"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(saved[key], record[key]);
    }
    EXPECT_EQ(saved["local-position"]["x"], 1);

    // The alpha of 0.5 is there to show that only r, g and b reach the record.
    line->SetFillingColor(engine::Color{0, 1, 0, 0.5f});
    EXPECT_EQ(line->SaveStatus()["filling-color"], ConfigDict::parse(R"({"r":0,"g":1,"b":0})"))
        << "no alpha is written";
    // Both filling keys have to vanish from the record, not stay with a false or empty value.
    line->RemoveFilling();
    saved = line->SaveStatus();
    EXPECT_FALSE(saved.contains("has-filling"));
    EXPECT_FALSE(saved.contains("filling-color"));
}

TEST_F(LineDrawingTest, BadRecordsFailWithTheMissingKey) {
    // Has a filling but no colour for it. Position and points are absent as well, yet the failure
    // has to name the filling colour.
    const ConfigDict record = ConfigDict::parse(R"({
        "under-tiles": false, "sorting-order": 0, "width": 1, "color": {"r": 1, "g": 1, "b": 1},
        "sharp-line": true, "sharp-line-loop": false, "is-line-visible": true,
        "has-filling": true
    })");
    auto* line = GameObjectHandlerHelper::CreateAndGetFromPrefab<LineHandlerW4Play>(
        std::string(DrawingTemplatePaths::LINE_DRAWING_PLAY), std::nullopt);
    EXPECT_THAT(FailureOf([&] { line->Initialize(record); }),
                HasSubstr("value under key (filling-color) doesn't exist"));
}

}  // namespace
}  // namespace zefo
