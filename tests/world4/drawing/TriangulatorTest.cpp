/*
 * Checks that a polygon is cut into triangles that tile it exactly, whichever way it runs. The
 * result is a flat list of indices into the input, three per triangle, with each triangle
 * clockwise. The signed area is tested first because the later tests use its sign to tell
 * directions apart. The shapes then go from convex to deeply notched, with inexact coordinates,
 * repeated points and a self-crossing outline that has no correct answer.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeometryTestSupport.h"
#include "world4/drawing/Triangulator.h"

namespace zefo {
namespace {

TEST(Triangulator, SignedAreaIsPositiveCounterClockwise) {
    const std::vector<Point> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    std::vector<Point> reversed(square.rbegin(), square.rend());
    EXPECT_DOUBLE_EQ(Triangulator::Area(square), 4.0);
    // Reversing the points changes only the sign, and two points enclose nothing, so they give 0
    // and not an error.
    EXPECT_DOUBLE_EQ(Triangulator::Area(reversed), -4.0);
    EXPECT_DOUBLE_EQ(Triangulator::Area(std::vector<Point>{{1, 1}, {3, 3}}), 0.0);
}

// Pins the exact indices. The first triangle 3, 2, 1 of the counter-clockwise square is (0, 2),
// (2, 2), (2, 0), which runs clockwise, against the input.
TEST(Triangulator, ClipsSquaresInEitherDirectionToTheSameClockwiseTriangles) {
    EXPECT_EQ(Triangulator::Triangulate(std::vector<Point>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}),
              (std::vector<int>{3, 2, 1, 1, 0, 3}));
    EXPECT_EQ(Triangulator::Triangulate(std::vector<Point>{{0, 0}, {0, 2}, {2, 2}, {2, 0}}),
              (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

TEST(Triangulator, GivesNoTrianglesForFewerThanThreePoints) {
    EXPECT_TRUE(Triangulator::Triangulate(std::vector<Point>{}).empty());
    EXPECT_TRUE(Triangulator::Triangulate(std::vector<Point>{{0, 0}, {1, 0}}).empty());
}

// Grid points in world units, as the caller passes them: rounded to 5 decimals and no
// longer exact in binary, so collinear corners are collinear only up to rounding.
std::vector<Point> InWorldUnits(std::vector<Point> points) {
    // Works on its own copy, so the comb and the spiral can appear both exact and scaled in the
    // same table.
    for (Point& p : points) {
        p = {std::round((1.35 + 0.7 * p.X) * 1e5) / 1e5, std::round((2.1 + 0.7 * p.Y) * 1e5) / 1e5};
    }
    return points;
}

TEST(Triangulator, TilesPolygonsExactlyInEitherDirection) {
    struct Case {
        std::string name;
        std::vector<Point> polygon;
    };
    // Three slots of 1 by 2 cut from a 7 by 3 block leave 21 - 6 = 15. Many corners at the slots
    // are reflex, so plenty of candidate triangles would reach outside the shape.
    const std::vector<Point> comb{{0, 0}, {7, 0}, {7, 3}, {6, 3}, {6, 1}, {5, 1}, {5, 3}, {4, 3},
                                  {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const std::vector<Point> spiral{{0, 0}, {5, 0}, {5, 5}, {1, 5}, {1, 2}, {3, 2},
                                    {3, 3}, {2, 3}, {2, 4}, {4, 4}, {4, 1}, {0, 1}};
    const std::vector<Case> cases{
        {"triangle", {{0, 0}, {3, 0}, {1, 2}}},
        {"convex pentagon", {{0, 0}, {2, -1}, {4, 0}, {3, 3}, {1, 3}}},
        {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"comb", comb},
        {"spiral", spiral},
        {"comb in world units", InWorldUnits(comb)},
        {"spiral in world units", InWorldUnits(spiral)},
        // The reflex corner 2 lies on the diagonal from 1 to 5 only up to rounding.
        {"corner on a diagonal",
         {{-3, 2.73143},
          {-1.8462324717344798, 1.0782455438682876},
          {0.71711615835556541, 1.692555271574141},
          {-1, -2},
          {0.00858, -1.80992},
          {2, 2}}},
        {"star off the grid",
         {{0, 3},
          {-0.7, 1},
          {-3, 1},
          {-1.2, -0.5},
          {-2, -3},
          {0, -1.4},
          {2, -3},
          {1.2, -0.5},
          {3, 1},
          {0.7, 1}}},
        {"straight-through corners", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}},
        // Both lose half their area and come back in the other winding when a point on an
        // edge always blocks an ear.
        {"repeated point", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"touching itself at a corner",
         {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}},
    };
    for (const Case& c : cases) {
        // The triangles must come out alike for both directions, so every shape runs as listed and
        // reversed.
        for (const bool reverse : {false, true}) {
            SCOPED_TRACE(c.name + (reverse ? ", clockwise" : ", counter-clockwise"));
            std::vector<Point> polygon = c.polygon;
            if (reverse) {
                std::reverse(polygon.begin(), polygon.end());
            }
            // Guards the table itself: shapes must be listed counter-clockwise. The first triangle
            // has area 3 as listed and -3 reversed.
            ASSERT_EQ(Triangulator::Area(polygon) > 0.0, !reverse);
            geometry_test::ExpectTilesExactly(polygon, Triangulator::Triangulate(polygon));
        }
    }
}

TEST(Triangulator, StopsOnASelfCrossingPolygonWithConsistentTriangles) {
    // A bow tie has no triangulation; clipping must end and keep the winding of what it found.
    const std::vector<Point> bowTie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    // The two halves of the bow tie wind in opposite directions and cancel to a signed area of 0,
    // so the total gives no hint of a direction.
    const std::vector<int> triangles = Triangulator::Triangulate(bowTie);
    // The loop reads three indices at a time, so a partial triangle must stop the test before
    // that.
    ASSERT_EQ(triangles.size() % 3, 0u);
    // Four corners allow at most two triangles, hence six indices; fewer, even none, is accepted.
    EXPECT_LE(triangles.size(), 6u);
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const std::vector<Point> triangle{bowTie[static_cast<std::size_t>(triangles[i])],
                                          bowTie[static_cast<std::size_t>(triangles[i + 1])],
                                          bowTie[static_cast<std::size_t>(triangles[i + 2])]};
        // Negative means clockwise, the same winding as for proper polygons.
        EXPECT_LT(Triangulator::Area(triangle), 0.0);
    }
}

}  // namespace
}  // namespace zefo
