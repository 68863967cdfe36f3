/*
 * Feeds outlines to PolygonSplitter and checks that the polygons that come back are simple, can be
 * tiled by Triangulator and cover the right area. Hand-written outlines sit in tables that
 * RunCases splits and passes on to ExpectSoundSplit, which compares areas computed apart from the
 * splitter. Generated grid walks are checked cell by cell, against winding numbers and a flood
 * fill from outside, and once more after scaling to inexact coordinates. Random outlines off the
 * grid have no known answer, so they are held to simplicity, exact tiling and a lower bound on the
 * area.
 */
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GeometryTestSupport.h"
#include "framework/GameException.h"
#include "world4/drawing/PolygonSplitter.h"
#include "world4/drawing/Triangulator.h"

namespace zefo {
namespace {

using geometry_test::IsSameCycle;
using geometry_test::NonZeroArea;
using geometry_test::SimplicityFault;
using geometry_test::UnionArea;

// The tables fill this by position, so the order of the fields is part of every case; a new field
// with a default belongs at the end.
struct SplitCase {
    std::string name;
    std::vector<Point> outline;
    // Area covered at least once, not the sum over the polygons: the square walked twice yields
    // two unit squares and still expects 1.0.
    double filledArea;
    // The polygons in order, each from any starting point; not checked when empty.
    std::vector<Polygon> polygons;
    // Compared only when polygons is empty. An outline that encloses nothing therefore lists no
    // polygons and a count of 0, which checks that none come back.
    std::size_t polygonCount = 0;
    // Widened where the splitter may move the boundary. A corner 0.000004 above an edge of length
    // 4 leaves a sliver of 4 * 0.000004 / 2 = 0.000008, which fits in 0.00001 but not in the
    // default.
    double areaTolerance = 1e-9;
};

// Every polygon is simple and triangulates exactly, and together they fill what the
// outline encloses.
void ExpectSoundSplit(const std::vector<Point>& outline, const std::vector<Polygon>& polygons,
                      double filledArea, double areaTolerance) {
    for (std::size_t k = 0; k < polygons.size(); ++k) {
        SCOPED_TRACE("polygon " + std::to_string(k));
        EXPECT_EQ(SimplicityFault(polygons[k]), "");
        geometry_test::ExpectTilesExactly(polygons[k], Triangulator::Triangulate(polygons[k]));
    }
    // The union counts overlapping polygons once, so doubled polygons do not inflate the area.
    EXPECT_NEAR(UnionArea(polygons), filledArea, areaTolerance);
    // Guards the expectation itself: these outlines enclose only what they wind around.
    EXPECT_NEAR(NonZeroArea(outline), filledArea, areaTolerance);
}

// Splits each outline with a new splitter and compares the result with the case, then checks its
// soundness whether or not the exact polygons were listed.
void RunCases(const std::vector<SplitCase>& cases) {
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Polygon> polygons = PolygonSplitter().splitToPolygons(c.outline);
        if (!c.polygons.empty()) {
            // The sizes must agree before the loop indexes both lists. A mismatch returns from
            // RunCases, so the cases after it in the table are not run.
            ASSERT_EQ(polygons.size(), c.polygons.size());
            for (std::size_t k = 0; k < polygons.size(); ++k) {
                EXPECT_TRUE(IsSameCycle(polygons[k], c.polygons[k]))
                    << "polygon " << k << " is " << testing::PrintToString(polygons[k]);
            }
        } else {
            EXPECT_EQ(polygons.size(), c.polygonCount);
        }
        ExpectSoundSplit(c.outline, polygons, c.filledArea, c.areaTolerance);
    }
}

// Spoke k of a propeller: its strokes cross at one point off the grid, which each pair of
// strokes computes with its own rounding.
Point Spoke(int k) {
    // Spokes are 60 degrees apart on a circle of radius 2, so k and k + 3 are opposite ends of a
    // stroke through the centre (0.37, 0.61). The outline 3, 0, 1, 4, 5, 2 draws three such
    // strokes joined by three rim edges. That makes three equilateral triangles with side 2 and
    // area sqrt(3) each, hence 3 * sqrt(3).
    const double angle = 0.3 + k * std::acos(-1.0) / 3.0;
    return {0.37 + 2.0 * std::cos(angle), 0.61 + 2.0 * std::sin(angle)};
}

// The outlines are cut where they meet themselves, and points on straight runs disappear. The
// figure eight passes (1, 0) twice and is cut there into two rectangles of area 2, together 4. Its
// start (0, 0) lies on the straight edge from (-1, 0) to (1, 0), so it is no corner of either
// piece.
TEST(PolygonSplitter, SplitsDrawnOutlinesIntoSimplePolygons) {
    RunCases({
        {"square in unit steps",
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}},
         4.0,
         {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}}},
        {"clockwise square",
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}},
         4.0,
         {{{0, 0}, {0, 2}, {2, 2}, {2, 0}}}},
        {"figure eight",
         {{0, 0},
          {1, 0},
          {2, 0},
          {2, 1},
          {2, 2},
          {1, 2},
          {1, 1},
          {1, 0},
          {1, -1},
          {0, -1},
          {-1, -1},
          {-1, 0}},
         4.0,
         {{{2, 0}, {2, 2}, {1, 2}, {1, 0}}, {{1, -1}, {-1, -1}, {-1, 0}, {1, 0}}}},
        {"squares touching at a corner",
         {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {1, 0}, {1, -1}, {0, -1}},
         2.0,
         {{{0, 0}, {1, 0}, {1, -1}, {0, -1}}, {{1, 0}, {1, 1}, {2, 1}, {2, 0}}}},
        {"squares sharing an edge walked the same way twice",
         {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {1, 0}, {1, 1}, {0, 1}},
         2.0,
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 0}, {1, 1}, {2, 1}, {2, 0}}}},
        {"squares sharing an edge walked both ways",
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}, {1, 1}, {0, 1}},
         2.0,
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 0}, {2, 0}, {2, 1}, {1, 1}}}},
        {"through its origin",
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {-1, 0}, {-1, -1}, {0, -1}},
         2.0,
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}}}},
        {"crossing itself at its origin",
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {0, -1}, {-1, -1}, {-1, 0}},
         2.0,
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {0, -1}, {-1, -1}, {-1, 0}}}},
        {"straight spur",
         {{0, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 1}, {0, 1}},
         1.0,
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        // A corner lying on another edge: that edge is cut in two there.
        {"T-meeting",
         {{0, 0}, {4, 0}, {4, 2}, {2, 0}, {0, 2}},
         4.0,
         {{{0, 0}, {2, 0}, {0, 2}}, {{2, 0}, {4, 0}, {4, 2}}}},
        {"self-crossing star", {{0, 3}, {2, -3}, {-3, 1}, {3, 1}, {-2, -3}}, 3488.0 / 285.0, {}, 2},
        {"three strokes through one point",
         {Spoke(3), Spoke(0), Spoke(1), Spoke(4), Spoke(5), Spoke(2)},
         3.0 * std::sqrt(3.0),
         {},
         3},
    });
}

// Stretches walked there and back enclose nothing and must vanish without taking filled area
// along. In the case running back along its first edge, the part from (1, 0) to (2, 0) cancels
// out, which leaves two separate unit squares.
TEST(PolygonSplitter, KeepsTheFilledAreaOfDegenerateOutlines) {
    RunCases({
        {"repeated points",
         {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 1}},
         1.0,
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        {"square walked twice",
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}},
         1.0,
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        {"running back along its first edge",
         {{0, 0}, {3, 0}, {3, 1}, {2, 1}, {2, 0}, {1, 0}, {1, -1}, {0, -1}},
         2.0,
         {{{0, 0}, {1, 0}, {1, -1}, {0, -1}}, {{2, 0}, {3, 0}, {3, 1}, {2, 1}}}},
        {"spur into the shape",
         {{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {1, 2}, {0, 2}},
         4.0,
         {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}}},
        {"spur at the origin",
         {{0, 0}, {-1, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 1}},
         1.0,
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        // Closer than the tolerance counts as meeting, so the sliver below the corner goes.
        {"corner just off another edge",
         {{0, 0}, {4, 0}, {4, 2}, {2, 0.000004}, {0, 2}},
         4.0,
         {{{0, 0}, {2, 0.000004}, {0, 2}}, {{2, 0.000004}, {4, 0}, {4, 2}}},
         0,
         0.00001},
        {"straight line there and back", {{0, 0}, {1, 0}, {2, 0}, {1, 0}}, 0.0, {}, 0},
        {"one point repeated", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, 0.0, {}, 0},
    });
}

TEST(PolygonSplitter, PassesOutlinesOfFewerThanThreePointsThrough) {
    for (const std::vector<Point>& outline :
         {std::vector<Point>{}, std::vector<Point>{{1, 2}}, std::vector<Point>{{1, 2}, {3, 4}}}) {
        const std::vector<Polygon> polygons = PolygonSplitter().splitToPolygons(outline);
        // Even an empty outline gives one polygon, itself empty. That differs from four equal
        // points, which are long enough to be split and give no polygon at all.
        ASSERT_EQ(polygons.size(), 1u);
        EXPECT_EQ(polygons[0], outline);
    }
}

TEST(PolygonSplitter, RefusesCoordinatesThatAreNotNumbers) {
    // Only the Y of the third point is bad, so the check has to look at both coordinates of each
    // point, and both NaN and infinity must be caught.
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        const std::vector<Point> outline{{0, 0}, {1, 0}, {1, bad}, {0, 1}};
        try {
            (void)PolygonSplitter().splitToPolygons(outline);
            ADD_FAILURE() << "no exception for " << bad;
        } catch (const GameException& e) {
            // The index in the message counts from zero, so the third point is reported as 2.
            EXPECT_NE(std::string(e.what()).find("Outline point 2"), std::string::npos) << e.what();
        }
    }
}

TEST(PolygonSplitter, RemoveCollinearPointsDropsStraightCornersAndSpurTips) {
    struct Case {
        std::string name;
        std::vector<Point> points;
        std::vector<Point> expected;
    };
    // The list is treated as closed, so the first point can go too: (0, 0) lies between the last
    // point (-1, 0) and (2, 0), and the result then starts at (2, 0). Dropping the tip of a spur
    // brings two equal points together, (1, 0) and (1, 0), of which one stays.
    const std::vector<Case> cases{
        {"two points as given", {{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}},
        {"straight runs",
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}},
         {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
        {"tip of a spur",
         {{0, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 1}, {0, 1}},
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"origin on the closing edge",
         {{0, 0}, {2, 0}, {2, 2}, {-1, 2}, {-1, 0}},
         {{2, 0}, {2, 2}, {-1, 2}, {-1, 0}}},
        {"origin at the tip of a spur",
         {{0, 0}, {3, 0}, {3, 2}, {1, 2}, {1, 0}},
         {{3, 0}, {3, 2}, {1, 2}, {1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the exact sequence, so the order and the starting point count here, unlike in
        // the tables above.
        EXPECT_EQ(PolygonSplitter::RemoveCollinearPoints(c.points), c.expected);
    }
}

// Walks with every step direction equally often, shuffled: they cross, touch, run back and
// overlap themselves in every way a grid allows.
TEST(PolygonSplitter, SplitsShuffledGridWalksSoundly) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        // Always a multiple of four, from 8 to 52, so the four directions can share the steps
        // equally and the walk ends where it began. Seed 1 gives 12 steps, three in each
        // direction.
        const int steps = 8 + 4 * static_cast<int>(seed % 12);
        const std::vector<Point> outline = geometry_test::ShuffledGridWalk(seed, steps);
        // The trace holds the whole outline, so a failing walk can be copied into a table case.
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + testing::PrintToString(outline));
        const std::vector<Polygon> polygons = PolygonSplitter().splitToPolygons(outline);

        // Cells are told apart by their centres; every polygon runs along grid lines.
        std::set<std::pair<int, int>> drawn;  // unit edges, keyed by their doubled midpoints
        // Starting from 0 keeps the origin inside the bounds; a box larger than the walk only adds
        // cells that the flood reaches.
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Point& a = outline[i];
            const Point& b = outline[(i + 1) % outline.size()];
            // The sum of both ends is the doubled midpoint, which stays whole: (1, 0) to (1, 1)
            // gives (2, 1). It is the same in either direction, so an edge walked both ways is
            // stored once.
            drawn.insert({static_cast<int>(a.X + b.X), static_cast<int>(a.Y + b.Y)});
            minX = std::min(minX, static_cast<int>(a.X));
            maxX = std::max(maxX, static_cast<int>(a.X));
            minY = std::min(minY, static_cast<int>(a.Y));
            maxY = std::max(maxY, static_cast<int>(a.Y));
        }
        // Cells the outside reaches without crossing a drawn edge are not enclosed.
        const int width = maxX - minX + 2;
        // One extra cell on each side makes a free ring around the drawing, through which the
        // flood can reach every side from a single start.
        const int height = maxY - minY + 2;
        std::vector<char> outside(static_cast<std::size_t>(width * height), 0);
        std::vector<std::pair<int, int>> todo{{minX - 1, minY - 1}};
        // Shifted by one so that the ring cell (minX - 1, minY - 1) gets index 0; smaller
        // coordinates have no valid index.
        const auto cellIndex = [&](int x, int y) {
            return static_cast<std::size_t>((y - minY + 1) * width + (x - minX + 1));
        };
        outside[cellIndex(minX - 1, minY - 1)] = 1;
        while (!todo.empty()) {
            // Copied, not referenced, because pop_back ends the life of the element.
            const auto [x, y] = todo.back();
            todo.pop_back();
            // Neighbour and the doubled midpoint of the unit edge between the two cells.
            const int moves[4][4] = {{x + 1, y, 2 * x + 2, 2 * y + 1},
                                     {x - 1, y, 2 * x, 2 * y + 1},
                                     {x, y + 1, 2 * x + 1, 2 * y + 2},
                                     {x, y - 1, 2 * x + 1, 2 * y}};
            for (const auto& m : moves) {
                // The bounds have to be tested first: the array is read only for cells inside the
                // box and its ring.
                if (m[0] < minX - 1 || m[0] > maxX || m[1] < minY - 1 || m[1] > maxY ||
                    outside[cellIndex(m[0], m[1])] || drawn.count({m[2], m[3]})) {
                    continue;
                }
                // Marked when queued, not when visited, so a cell with several reached neighbours
                // enters the list once.
                outside[cellIndex(m[0], m[1])] = 1;
                todo.push_back({m[0], m[1]});
            }
        }

        for (const Polygon& polygon : polygons) {
            ASSERT_EQ(SimplicityFault(polygon), "") << testing::PrintToString(polygon);
            geometry_test::ExpectTilesExactly(polygon, Triangulator::Triangulate(polygon));
        }
        // The same walk in world units, where grid points are no longer exact in binary.
        std::vector<Point> inWorld = outline;
        for (Point& p : inWorld) {
            // One grid step becomes 0.7, so X 1 turns into 1.35 + 0.7 = 2.05.
            p = {std::round((1.35 + 0.7 * p.X) * 1e5) / 1e5,
                 std::round((2.1 + 0.7 * p.Y) * 1e5) / 1e5};
        }
        const std::vector<Polygon> worldPolygons = PolygonSplitter().splitToPolygons(inWorld);
        // Rounding must not create or lose pieces: the scaled walk has to split into as many
        // polygons as the exact one.
        EXPECT_EQ(worldPolygons.size(), polygons.size());
        for (const Polygon& polygon : worldPolygons) {
            ASSERT_EQ(SimplicityFault(polygon), "") << testing::PrintToString(polygon);
            geometry_test::ExpectTilesExactly(polygon, Triangulator::Triangulate(polygon));
        }
        // Lengths shrink by 0.7, so areas shrink by 0.7 * 0.7 = 0.49.
        EXPECT_NEAR(UnionArea(worldPolygons), 0.49 * UnionArea(polygons), 1e-6);
        // Whatever the outline winds around is filled, and nothing it does not enclose.
        for (int x = minX; x < maxX; ++x) {
            for (int y = minY; y < maxY; ++y) {
                // The centre of a cell is never on a grid line, so its winding number is not in
                // doubt.
                const Point centre{x + 0.5, y + 0.5};
                bool filled = false;
                for (const Polygon& polygon : polygons) {
                    filled = filled || geometry_test::WindingNumber(polygon, centre) != 0;
                }
                // The two checks leave a gap on purpose: a cell that is enclosed but has winding
                // number 0 may be filled or not.
                if (geometry_test::WindingNumber(outline, centre) != 0) {
                    EXPECT_TRUE(filled) << "cell " << x << ", " << y << " is not filled";
                }
                if (outside[cellIndex(x, y)]) {
                    EXPECT_FALSE(filled) << "cell " << x << ", " << y << " is outside";
                }
            }
        }
    }
}

// Random outlines off the grid, rounded to 5 decimals as the caller does, with repeated
// points and some corners on shared grid lines: crossings come out inexact.
TEST(PolygonSplitter, SplitsRandomOutlinesOffTheGridSoundly) {
    // A fixed seed and plain remainders give the same outlines with every standard library; the
    // standard's distributions would not guarantee that.
    std::mt19937 random(7);
    const auto coordinate = [&random] {
        // Whole hundred-thousandths from -3 to 3.
        const double value = static_cast<double>(random() % 600001) / 100000.0 - 3.0;
        return random() % 3 == 0 ? std::round(value) : value;
    };
    for (int round = 0; round < 500; ++round) {
        std::vector<Point> outline;
        // Between 3 and 27 points, so no outline takes the pass-through for shorter ones.
        const std::size_t count = 3 + random() % 25;
        while (outline.size() < count) {
            if (!outline.empty() && random() % 5 == 0) {
                outline.push_back(outline[random() % outline.size()]);
            } else {
                // Braces evaluate from left to right, so X is always drawn before Y and the
                // sequence stays reproducible.
                outline.push_back({coordinate(), coordinate()});
            }
        }
        SCOPED_TRACE(testing::PrintToString(outline));
        const std::vector<Polygon> polygons = PolygonSplitter().splitToPolygons(outline);
        for (const Polygon& polygon : polygons) {
            ASSERT_EQ(SimplicityFault(polygon), "") << testing::PrintToString(polygon);
            geometry_test::ExpectTilesExactly(polygon, Triangulator::Triangulate(polygon));
        }
        // Only a lower bound, since enclosed parts with winding number 0 may be filled as well and
        // make the union larger.
        EXPECT_LE(NonZeroArea(outline), UnionArea(polygons) + 1e-6);
    }
}

}  // namespace
}  // namespace zefo
