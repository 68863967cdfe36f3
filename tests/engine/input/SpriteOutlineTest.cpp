/*
 * Checks outline tracing by a round trip: rows of characters become a bitmap, TraceOutline turns
 * it into closed loops, and sampling those loops at pixel centres has to rebuild the same rows.
 * Larger shapes are judged by their number of points and a few probes, and the hull and
 * simplification steps by small point lists.
 */
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/SpriteOutline.h"
#include "engine/render/Bitmap.h"

namespace engine {
namespace {

// A picture from rows of '#' (opaque) and '.' (clear).
Bitmap Picture(std::initializer_list<const char*> rows) {
    const int height = static_cast<int>(rows.size());
    // The first row sets the width, so the list must not be empty and the rows must be equally
    // long.
    const int width = static_cast<int>(std::string(*rows.begin()).size());
    Bitmap bitmap(width, height);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < width; ++x) {
            if (row[x] == '#') {
                bitmap.SetPixel(x, y, {255, 255, 255, 255});
            }
        }
        ++y;
    }
    return bitmap;
}

// Centres of pixels, tested against the traced loops, give back the picture.
std::string Retrace(const Loops& loops, int width, int height) {
    std::string rows;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The half moves the sample to the middle of the pixel, away from its borders, where
            // inside and outside would be hard to tell apart.
            rows += LoopsContain(loops, {x + 0.5f, y + 0.5f}) ? '#' : '.';
        }
        rows += '\n';
    }
    return rows;
}

TEST(SpriteOutlineTest, TracedLoopsCoverExactlyTheOpaquePixels) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> rows;
        std::size_t loops;
    };
    // A ring gives two loops, its outer border and its hole. Pixels that touch only at a corner
    // are not joined, so the diagonal gives three.
    const Case cases[] = {
        {"one pixel", {"...", ".#.", "..."}, 1},
        {"an L", {"#...", "#...", "#...", "####"}, 1},
        {"a ring has a hole", {"#####", "#...#", "#...#", "#####"}, 2},
        {"diagonal neighbours stay apart", {"#..", ".#.", "..#"}, 3},
        {"two islands", {"##..##", "##..##"}, 2},
    };
    const OutlineSettings exact{.alphaThreshold = 128, .maxCells = 64, .tolerance = 0.1f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap picture = Picture(c.rows);
        const Loops loops = TraceOutline(picture, exact);
        EXPECT_EQ(loops.size(), c.loops);
        std::string expected;
        for (const char* row : c.rows) {
            expected += std::string(row) + "\n";
        }
        EXPECT_EQ(Retrace(loops, picture.Width(), picture.Height()), expected);
    }
}

TEST(SpriteOutlineTest, StraightAndGentleEdgesBecomeFewPoints) {
    // A filled square of 100 pixels is four corners, whatever the cell size.
    Bitmap square(100, 100, {0, 0, 0, 255});
    const Loops loops = TraceOutline(square, {.maxCells = 32});
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].size(), 4u);

    // A large disc is traced in cells and simplified: still round, far fewer points.
    Bitmap disc(600, 600);
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 600; ++x) {
            if ((x - 300) * (x - 300) + (y - 300) * (y - 300) < 280 * 280) {
                disc.SetPixel(x, y, {255, 0, 0, 255});
            }
        }
    }
    const Loops round = TraceOutline(disc);
    ASSERT_EQ(round.size(), 1u);
    EXPECT_LT(round[0].size(), 120u);
    EXPECT_TRUE(LoopsContain(round, {300, 300}));
    // 275 above the centre, just within the radius of 280. The next probe, (30, 30), is about 382
    // away: inside the disc's bounding square but outside the disc.
    EXPECT_TRUE(LoopsContain(round, {300, 25}));
    EXPECT_FALSE(LoopsContain(round, {30, 30}));
}

TEST(SpriteOutlineTest, ConvexHullAndSimplification) {
    const std::vector<Vector2> hull =
        ConvexHull({{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 0}, {0, 0}});
    // Seven points go in; (1, 1) lies inside, (1, 0) on an edge, and (0, 0) comes twice.
    EXPECT_EQ(hull.size(), 4u);
    EXPECT_TRUE(LoopsContain({hull}, {1.5f, 1.5f}));
    EXPECT_EQ(ConvexHull({{1, 1}, {1, 1}}).size(), 1u);

    const std::vector<Vector2> wobbly{{0, 0}, {5, 0.1f}, {10, 0}, {10, 10}, {5, 9.9f}, {0, 10}};
    // The two middle points stand 0.1 off the line between their neighbours, so a tolerance of 0.5
    // drops them and 0.05 keeps them.
    EXPECT_EQ(SimplifyLoop(wobbly, 0.5f).size(), 4u);
    EXPECT_EQ(SimplifyLoop(wobbly, 0.05f).size(), 6u);
}

}  // namespace
}  // namespace engine
