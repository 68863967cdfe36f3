/*
 * Renders strokes, fillings and stamps to a bitmap and checks the colours found at chosen world
 * points. Each test builds its drawing with the fixture's helpers, takes a shot and then probes
 * it. Later changes to a drawing do not alter a bitmap already taken, so one object can be
 * compared before and after a setting. Probe points are chosen from the geometry, just inside or
 * just outside an edge.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Color32.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/world4/drawing/DrawingTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;

constexpr engine::Color32 WHITE{255, 255, 255, 255};
constexpr engine::Color32 RED{255, 0, 0, 255};
constexpr engine::Color32 GREEN{0, 255, 0, 255};
constexpr engine::Color32 BLUE{0, 0, 255, 255};

using DrawingPixelTest = DrawingTest;

// Whether world point (x, y) shows colour, within antialiasing noise.
::testing::AssertionResult Shows(const engine::Bitmap& shot, float x, float y,
                                 engine::Color32 colour) {
    std::string message;
    // The result carries the world point as well as the colour mismatch, so a failure among many
    // probes can be located.
    if (engine::test::Near(DrawingTest::At(shot, x, y), colour, 8, message)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "world (" << x << ", " << y << "): " << message;
}

TEST_F(DrawingPixelTest, ARoundCornerLeavesTheOuterCornerBlankWhereASharpOneFillsIt) {
    // An L of width 2 (step 5): half width 1 around (2, -2), the corner.
    LineDrawingHandlerW4* line =
        StrokeThrough({{-2, -2}, {2, -2}, {2, 2}}, 5, engine::Color{0, 0, 1, 1});
    const engine::Bitmap round = Shot();
    line->SetSharpEndings(true);
    const engine::Bitmap sharp = Shot();

    EXPECT_TRUE(Shows(round, 0.0f, -2.0f, BLUE));
    EXPECT_TRUE(Shows(sharp, 0.0f, -2.0f, BLUE));
    // The point is 0.85 from the corner on both axes, so 1.2 away diagonally: outside a circle of
    // radius 1 but inside the square that reaches 1 each way.
    EXPECT_TRUE(Shows(round, 2.85f, -2.85f, WHITE)) << "beyond the round joint's radius";
    EXPECT_TRUE(Shows(sharp, 2.85f, -2.85f, BLUE)) << "inside the square corner";
    // The stroke ends at y = 2. The point 0.6 beyond lies within the round cap's radius of 1,
    // while a flat end stops at the last point.
    EXPECT_TRUE(Shows(round, 2.0f, 2.6f, BLUE)) << "round end cap";
    EXPECT_TRUE(Shows(sharp, 2.0f, 2.6f, WHITE)) << "flat end";
}

TEST_F(DrawingPixelTest, AFigureEightFillsBothLoopsAndLeavesThePaperBetween) {
    // Crosses itself at (2, 1): a left and a right triangle.
    LineDrawingHandlerW4* line =
        StrokeThrough({{0, 0}, {4, 2}, {4, 0}, {0, 2}, {0, 0}}, 1, engine::Color{0, 0, 1, 1});
    line->SetFilling(engine::Color{0, 1, 0, 1});
    // The outline is split where it crosses itself, and the piece at index 1 is a plain triangle
    // with three corners.
    EXPECT_EQ(line->ShapeMesh()->Meshes()[1]->Vertices().size(), 3u) << "two pieces";
    const engine::Bitmap shot = Shot();
    EXPECT_TRUE(Shows(shot, 0.6f, 1.0f, GREEN));
    EXPECT_TRUE(Shows(shot, 3.4f, 1.0f, GREEN));
    // These points lie below and above the crossing, outside both triangles. Filling the outline's
    // hull instead of its loops would colour them.
    EXPECT_TRUE(Shows(shot, 2.0f, 0.3f, WHITE));
    EXPECT_TRUE(Shows(shot, 2.0f, 1.7f, WHITE));
    EXPECT_TRUE(Shows(shot, -0.6f, 1.0f, WHITE));
    EXPECT_TRUE(Shows(shot, 2.0f, 1.0f, BLUE)) << "the line is drawn over its filling";
}

// The box of the red-tinted pixels (the picture's outline is grey, so it tints darker), in
// pixels: width and height.
std::pair<int, int> ExtentOfRed(const engine::Bitmap& shot) {
    // The bounds start inverted so that the first match sets all four. With no red pixel the width
    // and height come out negative, which fails the size checks of the caller.
    int minX = shot.Width(), maxX = -1, minY = shot.Height(), maxY = -1;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            const engine::Color32 pixel = shot.GetPixel(x, y);
            // Green and blue must be low to reject the white paper, and the modest limit on red
            // still lets in the darker tint of the outline.
            if (pixel.r > 120 && pixel.g < 100 && pixel.b < 100) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    return {maxX - minX + 1, maxY - minY + 1};
}

TEST_F(DrawingPixelTest, AStampShowsInThePenColourAtItsWidthsSize) {
    StampDrawingHandlerW4* stamp = NewStamp({0, 0}, 4);
    stamp->SetColor(engine::Color{1, 0, 0, 1});
    stamp->SetWidth(5, 1.0f);
    const auto [fullWidth, fullHeight] = ExtentOfRed(Shot());
    stamp->SetWidth(3, 1.0f);
    const engine::Bitmap small = Shot();
    const auto [width, height] = ExtentOfRed(small);

    EXPECT_TRUE(Shows(small, 0.0f, 0.0f, RED));
    // The picture is two units square at scale 1; at 0.55 it is 1.1 units across at most.
    const float perUnit = SHOT_HEIGHT / (2.0f * CAMERA_SIZE);
    // The picture need not fill its two units, so the full size is only bounded here. The exact
    // check is the ratio between the two widths below.
    EXPECT_GT(fullWidth, perUnit * 1.2f);
    EXPECT_LE(fullWidth, perUnit * 2.0f + 2);
    SCOPED_TRACE(std::to_string(fullWidth) + "x" + std::to_string(fullHeight) + " then " +
                 std::to_string(width) + "x" + std::to_string(height));
    EXPECT_NEAR(static_cast<float>(width) / static_cast<float>(fullWidth), 0.55f, 0.04f);
    EXPECT_NEAR(static_cast<float>(height) / static_cast<float>(fullHeight), 0.55f, 0.04f);
    // At scale 0.55 the stamp reaches at most 0.55 from its centre on each axis, so this point
    // must be blank.
    EXPECT_TRUE(Shows(small, 0.75f, 0.75f, WHITE));
}

// A line, a fill and a stamp on the paper, for the eye (ZEFO_SCREENSHOT_DIR) and as a smoke test.
TEST_F(DrawingPixelTest, ALineAFillAndAStampOnThePaper) {
    AddPaper();
    LineDrawingHandlerW4* line = StrokeThrough({{-6, -2}, {-2, -2}, {-2, 2}, {-6, 2}, {-6, -2}}, 3,
                                               engine::Color{0.2f, 0.3f, 0.9f, 1});
    line->SetFilling(engine::Color{1.0f, 0.8f, 0.2f, 1});
    StrokeThrough({{0, -3}, {2, 1}, {4, -3}}, 2, engine::Color{0.9f, 0.2f, 0.3f, 1});
    StampDrawingHandlerW4* stamp = NewStamp({5, 2}, 1);
    stamp->SetColor(engine::Color{0.1f, 0.7f, 0.3f, 1});
    stamp->SetWidth(5, 1.0f);
    const engine::Bitmap shot = Shot();
    // Expected values are the colours times 255, rounded: 0.8 gives 204 and 0.2 gives 51. The
    // three probes are the middle of the filled square, the centre of the stamp and the peak of
    // the second stroke.
    EXPECT_TRUE(Shows(shot, -4.0f, 0.0f, (engine::Color32{255, 204, 51, 255})));
    EXPECT_TRUE(Shows(shot, 5.0f, 2.0f, (engine::Color32{26, 179, 77, 255})));
    EXPECT_TRUE(Shows(shot, 2.0f, 1.0f, (engine::Color32{230, 51, 77, 255})));
}

}  // namespace
}  // namespace zefo
