/*
 * Checks the triangles that TessellateLine builds for thick lines, without drawing them. Two
 * measures do most of the work: TotalArea adds up the triangles, so overlaps or gaps change the
 * sum, and Covers asks whether a given point lies in one of them. Width builds the line style for
 * a test, and the expected areas come from plain geometry of bars, squares and fans. Further tests
 * look at the vertices themselves for colour, texture coordinates and finite positions.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/LineTessellator.h"

namespace engine {
namespace {

float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    // Half the absolute cross product of two edges, so the winding of the triangle does not
    // matter.
    return 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// The summed area of all triangles: equal to the covered area only when nothing overlaps.
float TotalArea(const Geometry& g) {
    float area = 0.0f;
    // Written as i + 2 < size rather than i < size - 2, because the unsigned subtraction would
    // wrap on an empty list.
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        area +=
            TriangleArea(g.vertices[g.indices[i]].position, g.vertices[g.indices[i + 1]].position,
                         g.vertices[g.indices[i + 2]].position);
    }
    return area;
}

// The cross products tell on which side of each edge the point lies. It is outside when the signs
// are mixed, whichever way the triangle winds; a zero means it is on an edge line and does not
// rule it out.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    const auto side = [](Vector2 p0, Vector2 p1, Vector2 q) {
        return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x);
    };
    const float d1 = side(a, b, p);
    const float d2 = side(b, c, p);
    const float d3 = side(c, a, p);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

bool Covers(const Geometry& g, Vector2 p) {
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        if (InTriangle(p, g.vertices[g.indices[i]].position, g.vertices[g.indices[i + 1]].position,
                       g.vertices[g.indices[i + 2]].position)) {
            return true;
        }
    }
    return false;
}

LineStyle Width(float w, int corners = 0, int caps = 0) {
    LineStyle style;
    style.startWidth = w;
    style.endWidth = w;
    style.cornerVertices = corners;
    style.endCapVertices = caps;
    return style;
}

TEST(LineTessellatorTest, StraightLineCoversItsRectangleAndCapsAddHalfDiscs) {
    const std::vector<Vector2> line{{0, 0}, {10, 0}};
    const Geometry flat = TessellateLine(line, Width(1));
    EXPECT_NEAR(TotalArea(flat), 10.0f, 1e-4f);
    // The half width is 0.5, so 0.49 is just inside and 0.51 just outside. Without caps the line
    // also ends exactly at its end points.
    EXPECT_TRUE(Covers(flat, {5, 0.49f}));
    EXPECT_FALSE(Covers(flat, {5, 0.51f}));
    EXPECT_FALSE(Covers(flat, {-0.05f, 0}));
    EXPECT_FALSE(Covers(flat, {10.05f, 0}));

    const Geometry round = TessellateLine(line, Width(1, 0, 12));
    // Two half discs of radius 0.5 as 13-sided fans.
    const float fan = 2.0f * 13.0f * 0.5f * 0.25f * std::sin(std::numbers::pi_v<float> / 13.0f);
    // Twelve cap vertices cut a half circle into 13 slices of pi / 13, each a triangle of area 0.5
    // * 0.25 * sin(pi / 13). Both caps together give about 0.778, slightly less than the 0.785 of
    // a true disc.
    EXPECT_NEAR(TotalArea(round), 10.0f + fan, 1e-3f);
    EXPECT_TRUE(Covers(round, {-0.45f, 0}));
    EXPECT_TRUE(Covers(round, {10.45f, 0}));
    // This point is 0.64 from the end of the line, beyond the radius 0.5; a square cap would have
    // covered it.
    EXPECT_FALSE(Covers(round, {-0.45f, 0.45f}));
}

TEST(LineTessellatorTest, RightAngleSharpCornerIsSquareAndRoundCornerIsNot) {
    const std::vector<Vector2> corner{{0, 0}, {10, 0}, {10, 10}};
    const Geometry sharp = TessellateLine(corner, Width(2));
    const Geometry round = TessellateLine(corner, Width(2, 12));
    // The outer corner of the square joint, and a point just inside the round one.
    const Vector2 outerCorner{10.9f, -0.9f};
    const Vector2 onArc{10.0f + 0.65f, -0.65f};
    // With a half width of 1, outerCorner is 1.27 from the joint and onArc 0.92, so a round joint
    // of radius 1 reaches only the second, while the square one reaches both.
    EXPECT_TRUE(Covers(sharp, outerCorner));
    EXPECT_FALSE(Covers(round, outerCorner));
    EXPECT_TRUE(Covers(sharp, onArc));
    EXPECT_TRUE(Covers(round, onArc));
    // The sharp L is exactly two 2-wide bars meeting in a square: nothing overlaps or is missing.
    EXPECT_NEAR(TotalArea(sharp), 11.0f * 2.0f + 9.0f * 2.0f, 1e-3f);
    // The round one is that minus the corner square's outer quarter plus a quarter disc.
    const float quarter = 13.0f * 0.5f * 1.0f * std::sin(std::numbers::pi_v<float> / 26.0f);
    // The outer quarter of the corner square has area 1. In its place come 13 triangles of radius
    // 1 and angle pi / 26, together about 0.783.
    EXPECT_NEAR(TotalArea(round), 40.0f - 1.0f + quarter, 1e-3f);
}

TEST(LineTessellatorTest, CornersHoldForEveryTurnDirectionAndAngle) {
    struct Case {
        std::string name;
        Vector2 end;
    };
    // The middle point is (10, 0), and each end sets the turn there. The last three are the hard
    // ones: an almost or exactly reversed line has a corner tip that runs off towards infinity,
    // and an almost straight one has nearly parallel edges.
    const std::vector<Case> cases{{"left 90", {10, 10}},
                                  {"right 90", {10, -10}},
                                  {"left 45", {20, 10}},
                                  {"right 135", {0, -10}},
                                  {"acute", {0, 1}},
                                  {"reversal", {0, 0}},
                                  {"almost straight", {20, 0.001f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each turn is tried with a sharp joint (0) and a round one (12).
        for (const int corners : {0, 12}) {
            const std::vector<Vector2> line{{0, 0}, {10, 0}, c.end};
            const Geometry g = TessellateLine(line, Width(1, corners, 12));
            ASSERT_GT(g.TriangleCount(), 0);
            // The farthest given y is 10. The limit of 4 times the half width 0.5 adds at most 2,
            // so 12.1 leaves only a little room for rounding.
            for (const MeshVertex& v : g.vertices) {
                ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
                // Nothing reaches further from the line than a sharp corner may (limit 4).
                ASSERT_LT(std::fabs(v.position.y), 12.1f);
            }
            // The joint itself must be filled whatever the turn, and the first bar must keep its
            // full width.
            EXPECT_TRUE(Covers(g, {10, 0}));
            EXPECT_TRUE(Covers(g, {5, 0.4f}));
        }
    }
}

TEST(LineTessellatorTest, WidthAndColourRunFromStartToEnd) {
    LineStyle style = Width(0.5f);
    style.endWidth = 2.0f;
    style.startColor = {1, 0, 0, 1};
    style.endColor = {0, 0, 1, 0.5f};
    const std::vector<Vector2> line{{0, 0}, {4, 0}, {8, 0}};
    const Geometry g = TessellateLine(line, style);
    EXPECT_TRUE(Covers(g, {0.01f, 0.24f}));
    EXPECT_FALSE(Covers(g, {0.01f, 0.3f}));
    EXPECT_TRUE(Covers(g, {7.99f, 0.99f}));
    // The half width here is 0.625, so 0.6 is inside and 0.65 outside.
    EXPECT_TRUE(Covers(g, {4.0f, 0.6f}));  // half way: width 1.25
    EXPECT_FALSE(Covers(g, {4.0f, 0.65f}));
    for (const MeshVertex& v : g.vertices) {
        // The line runs straight along x from 0 to 8, so x / 8 is the share of its length. At x =
        // 4 the colour is (0.5, 0, 0.5, 0.75).
        const float t = v.position.x / 8.0f;
        EXPECT_NEAR(v.color.r, 1.0f - t, 1e-4f);
        EXPECT_NEAR(v.color.b, t, 1e-4f);
        EXPECT_NEAR(v.color.a, 1.0f - 0.5f * t, 1e-4f);
    }
}

TEST(LineTessellatorTest, LoopClosesWithACornerAndNoCaps) {
    // Caps are requested on purpose: a loop has no ends, so they must not add to the area measured
    // below.
    LineStyle style = Width(2, 0, 12);
    style.loop = true;
    const std::vector<Vector2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Geometry g = TessellateLine(square, style);
    // A square ring from -1 to 11 with a hole from 1 to 9.
    EXPECT_NEAR(TotalArea(g), 12.0f * 12.0f - 8.0f * 8.0f, 1e-3f);
    EXPECT_TRUE(Covers(g, {-0.9f, -0.9f}));
    EXPECT_TRUE(Covers(g, {-0.9f, 10.9f}));
    EXPECT_FALSE(Covers(g, {5, 5}));

    // The same ring given with its first point repeated at the end.
    std::vector<Vector2> closed = square;
    closed.push_back({0, 0});
    // The repeated point adds a segment of no length, which must change nothing: 144 - 64 = 80.
    EXPECT_NEAR(TotalArea(TessellateLine(closed, style)), 80.0f, 1e-3f);
}

TEST(LineTessellatorTest, TooFewDistinctPointsDrawNothing) {
    const std::vector<std::vector<Vector2>> cases{
        {}, {{1, 1}}, {{1, 1}, {1, 1}}, {{2, 2}, {2, 2}, {2, 2}}};
    for (const auto& points : cases) {
        SCOPED_TRACE(points.size());
        // Round corners and caps are switched on, so a lone point would show up as a dot if it
        // were drawn.
        EXPECT_EQ(TessellateLine(points, Width(1, 12, 12)).TriangleCount(), 0);
    }
    // Repeated points inside a line are skipped rather than breaking it.
    const std::vector<Vector2> repeated{{0, 0}, {5, 0}, {5, 0}, {10, 0}};
    EXPECT_NEAR(TotalArea(TessellateLine(repeated, Width(1))), 10.0f, 1e-4f);
}

TEST(LineTessellatorTest, StretchSpansTheTextureOnceAndTileRepeatsItEveryWidth) {
    const std::vector<Vector2> line{{0, 0}, {10, 0}};
    LineStyle stretch = Width(1);
    const Geometry s = TessellateLine(line, stretch);
    for (const MeshVertex& v : s.vertices) {
        // The texture's u follows the length, so x = 5 has u = 0.5. With neither caps nor round
        // corners, each vertex lies on one edge of the line, where v is 0 or 1.
        EXPECT_NEAR(v.uv.x, v.position.x / 10.0f, 1e-5f);
        EXPECT_TRUE(v.uv.y == 0.0f || v.uv.y == 1.0f);
    }

    LineStyle tile = Width(1, 12, 12);
    tile.textureMode = LineTextureMode::Tile;
    const Geometry t = TessellateLine(line, tile);
    int pieces = 0;
    // Going through the indices checks the vertices that triangles really use: u must stay within
    // 0 and 1, so the repeats come from cutting the line and not from u running on past 1.
    for (std::size_t i = 0; i + 2 < t.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const MeshVertex& v = t.vertices[t.indices[i + k]];
            ASSERT_GE(v.uv.x, 0.0f);
            ASSERT_LE(v.uv.x, 1.0f);
        }
    }
    for (const MeshVertex& v : t.vertices) {
        // Inside the body, u is how far into its repeat the point is.
        if (v.position.x > 0.01f && v.position.x < 9.99f && v.uv.x > 0.0f && v.uv.x < 1.0f) {
            // At x = 3.25 u must be 0.25. Vertices with u exactly 0 or 1 are left out above, since
            // at a seam one repeat ends with 1 where the next starts with 0.
            EXPECT_NEAR(v.uv.x, v.position.x - std::floor(v.position.x), 1e-4f);
        }
        // A height above 0.49 picks the vertices on the outer edges of the line, whose half width
        // is 0.5.
        if (v.uv.x == 0.0f && std::fabs(v.position.y) > 0.49f) {
            ++pieces;
        }
    }
    // Each of the ten repeats starts with two corners at u = 0.
    EXPECT_GE(pieces, 20);
    // Cutting the line into repeats must neither lose nor double any area compared with the same
    // line left uncut.
    EXPECT_NEAR(TotalArea(t), TotalArea(TessellateLine(line, Width(1, 12, 12))), 1e-3f);
}

}  // namespace
}  // namespace engine
