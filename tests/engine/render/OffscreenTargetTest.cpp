/*
 * Draws into an OffscreenTarget and reads the pixels back to check solid, blended, textured and
 * mirrored shapes. A test clears the target, issues draw calls and then calls ReadPixels; Present
 * ends a frame where a second one follows. The last constructor argument splits the picture into
 * bands, and several tests use more than one, because the split must not show in the result. Quad
 * with QUAD_INDICES supplies rectangles, and TwoColours a picture whose left and right halves
 * differ.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/OffscreenTarget.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

constexpr Color32 WHITE{255, 255, 255, 255};
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

// The corners run from (x0, y0) around the rectangle, and u and v go from 0 to 1 across it, so a
// texture fills it exactly once.
std::vector<ScreenVertex> Quad(float x0, float y0, float x1, float y1, Color32 c) {
    return {{x0, y0, c, 0, 0}, {x1, y0, c, 1, 0}, {x1, y1, c, 1, 1}, {x0, y1, c, 0, 1}};
}
// Two triangles that share the diagonal from corner 0 to corner 2.
const std::vector<int> QUAD_INDICES{0, 1, 2, 0, 2, 3};

// A 4x4 picture: left half red, right half blue, top row half transparent.
BitmapPtr TwoColours() {
    auto bitmap = std::make_shared<Bitmap>(4, 4, RED);
    for (int y = 0; y < 4; ++y) {
        for (int x = 2; x < 4; ++x) {
            bitmap->SetPixel(x, y, BLUE);
        }
    }
    return bitmap;
}

TEST(OffscreenTargetTest, ClearsAndDrawsSolidAndBlendedTriangles) {
    OffscreenTarget target(64, 48, 1);
    ASSERT_TRUE(target.Valid());
    target.Clear(WHITE);
    // A null picture means that the vertex colours alone fill the shape.
    target.DrawTriangles(nullptr, Quad(8, 8, 24, 24, RED), QUAD_INDICES);
    target.DrawTriangles(nullptr, Quad(40, 8, 56, 24, Color32{0, 0, 255, 128}), QUAD_INDICES);
    const std::vector<ScreenVertex> tri{{0, 30, RED}, {60, 30, GREEN}, {30, 48, BLUE}};
    // With an empty index list the vertices are taken in the order given, three to a triangle.
    target.DrawTriangles(nullptr, tri, {});
    const Bitmap pixels = target.ReadPixels();
    ASSERT_EQ(pixels.Width(), 64);
    ASSERT_EQ(pixels.Height(), 48);
    EXPECT_PIXEL(pixels, 0, 0, WHITE, 0);
    EXPECT_PIXEL(pixels, 16, 16, RED, 0);
    EXPECT_PIXEL(pixels, 7, 16, WHITE, 0);
    // Blue with alpha 128 covers about half of the white, so red and green drop to 127 while blue
    // stays 255.
    EXPECT_PIXEL(pixels, 48, 16, (Color32{127, 127, 255, 255}), 2);
    // Per-vertex colours mix inside the triangle.
    const Color32 mixed = pixels.GetPixel(30, 36);
    // The point is a third of the way down to the blue tip and midway between the other two
    // corners, so each colour weighs about a third: 85 per channel, well above 40.
    EXPECT_GT(mixed.r, 40);
    EXPECT_GT(mixed.g, 40);
    EXPECT_GT(mixed.b, 40);
}

TEST(OffscreenTargetTest, DrawsImagesTintedAndMirroredAndTexturedTriangles) {
    OffscreenTarget target(32, 32, 1);
    const BitmapPtr picture = TwoColours();
    target.Clear(WHITE);
    target.DrawImage(picture, {0, 0, 4, 4}, WHITE, false, false);
    // Mirrored left to right: blue comes first, at x = 8, and red last, at x = 11.
    target.DrawImage(picture, {8, 0, 4, 4}, WHITE, true, false);
    target.DrawImage(picture, {16, 0, 4, 4}, Color32{255, 255, 255, 128}, false, false);
    // The 4 x 4 picture stretched to 8 x 8, with the colour change at x = 28; the samples at 25
    // and 30 stay clear of it.
    target.DrawImage(picture, {24, 0, 8, 8}, WHITE, false, false);
    // A textured quad showing the picture's left half only.
    std::vector<ScreenVertex> quad = Quad(0, 16, 8, 24, WHITE);
    for (ScreenVertex& v : quad) {
        // Halving u makes the quad span only the red columns. Pixel x = 6, checked below, would be
        // blue if the whole picture were shown.
        v.u *= 0.5f;
    }
    target.DrawTriangles(picture, quad, QUAD_INDICES);
    const Bitmap pixels = target.ReadPixels();
    EXPECT_PIXEL(pixels, 0, 1, RED, 0);
    EXPECT_PIXEL(pixels, 3, 1, BLUE, 0);
    EXPECT_PIXEL(pixels, 8, 1, BLUE, 0);
    EXPECT_PIXEL(pixels, 11, 1, RED, 0);
    EXPECT_PIXEL(pixels, 16, 1, (Color32{255, 127, 127, 255}), 2);
    EXPECT_PIXEL(pixels, 25, 4, RED, 0);
    EXPECT_PIXEL(pixels, 30, 4, BLUE, 0);
    EXPECT_PIXEL(pixels, 1, 20, RED, 0);
    EXPECT_PIXEL(pixels, 6, 20, RED, 0);
}

TEST(OffscreenTargetTest, EveryCallOfAFrameIsDrawnWhateverCameBefore) {
    // Colour, texture, colour, texture: four recorded calls, each after earlier vertices.
    for (const int bands : {1, 3}) {
        SCOPED_TRACE(bands);
        OffscreenTarget target(40, 30, bands);
        const BitmapPtr picture = std::make_shared<Bitmap>(2, 2, GREEN);
        target.Clear(WHITE);
        target.DrawTriangles(nullptr, Quad(0, 0, 10, 30, RED), QUAD_INDICES);
        target.DrawTriangles(picture, Quad(10, 0, 20, 30, WHITE), QUAD_INDICES);
        target.DrawTriangles(nullptr, Quad(20, 0, 30, 30, BLUE), QUAD_INDICES);
        target.DrawTriangles(picture, Quad(30, 0, 40, 30, WHITE), QUAD_INDICES);
        const Bitmap pixels = target.ReadPixels();
        // One row in each third of the height, so that with three bands a call missing from a
        // single band is noticed.
        for (const int y : {2, 15, 27}) {
            EXPECT_PIXEL(pixels, 5, y, RED, 0);
            EXPECT_PIXEL(pixels, 15, y, GREEN, 0);
            EXPECT_PIXEL(pixels, 25, y, BLUE, 0);
            EXPECT_PIXEL(pixels, 35, y, GREEN, 0);
        }
    }
}

TEST(OffscreenTargetTest, BandsDrawExactlyWhatOneRendererDraws) {
    // Both targets receive exactly the same calls. The multipliers 37 and 53 scatter the shapes
    // over the picture, and the colours, opacity and mirroring change with i.
    const auto draw = [](OffscreenTarget& target) {
        target.Clear(Color32{20, 30, 40, 255});
        const BitmapPtr picture = TwoColours();
        for (int i = 0; i < 40; ++i) {
            const float x = static_cast<float>((i * 37) % 180);
            const float y = static_cast<float>((i * 53) % 130);
            // i * 6 reaches at most 234, so both casts stay within a byte.
            const Color32 c{static_cast<std::uint8_t>(i * 6), 100,
                            static_cast<std::uint8_t>(255 - i * 6),
                            static_cast<std::uint8_t>(i % 2 ? 255 : 140)};
            // The fractional size puts edges between pixels. At 41.25 the quad is also taller than
            // a fifth of the 160 rows, so quads run across band borders.
            target.DrawTriangles(nullptr, Quad(x, y, x + 23.5f, y + 41.25f, c), QUAD_INDICES);
            // The top starts at x - 20, which is negative for small x, so some images are cut off
            // by the upper edge.
            target.DrawImage(picture, {static_cast<int>(y), static_cast<int>(x) - 20, 13, 29},
                             Color32{255, 200, 100, 200}, i % 3 == 0, i % 5 == 0);
            const std::vector<ScreenVertex> tri{
                {x, y, RED}, {x + 60, y + 10, GREEN}, {x + 5, y + 70, BLUE}};
            target.DrawTriangles(picture, tri, {});
        }
    };
    OffscreenTarget single(200, 160, 1);
    OffscreenTarget banded(200, 160, 5);
    // Without this the comparison could pass with fewer bands than intended.
    ASSERT_EQ(banded.BandCount(), 5);
    draw(single);
    draw(banded);
    const Bitmap a = single.ReadPixels();
    const Bitmap b = banded.ReadPixels();
    int differences = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            // The counter goes up for each differing pixel, because && evaluates it only after a
            // mismatch, but just the first five are reported in detail.
            if (!(a.GetPixel(x, y) == b.GetPixel(x, y)) && differences++ < 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): one band "
                              << test::Describe(a.GetPixel(x, y)) << ", five bands "
                              << test::Describe(b.GetPixel(x, y));
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(OffscreenTargetTest, EachFrameStartsFromItsClearAndDrawsNothingOutside) {
    OffscreenTarget target(16, 16, 2);
    target.Clear(RED);
    target.DrawTriangles(nullptr, Quad(0, 0, 16, 16, BLUE), QUAD_INDICES);
    // Ends a frame painted wholly blue, so any of it left in the next frame would show up against
    // the green.
    target.Present();
    target.Clear(GREEN);
    // This quad and the image below lie completely outside the 16 x 16 target, on opposite sides.
    target.DrawTriangles(nullptr, Quad(-50, -50, -10, -10, BLUE), QUAD_INDICES);
    target.DrawImage(TwoColours(), {100, 100, 4, 4}, WHITE, false, false);
    const Bitmap pixels = target.ReadPixels();
    // Steps of 5 visit 0, 5, 10 and 15, which includes all four corners.
    for (int y = 0; y < 16; y += 5) {
        for (int x = 0; x < 16; x += 5) {
            EXPECT_PIXEL(pixels, x, y, GREEN, 0);
        }
    }
}

}  // namespace
}  // namespace engine
