/*
 * Checks the pixels that the in-memory target produces from triangles and images, and how long it
 * holds on to prepared pictures. Small scenes are compared with colours worked out by hand, larger
 * ones with a single-band target or with SDL's own blits. Several tests repeat the same calls with
 * different band counts, because splitting the work must not change a pixel. Drawing calls are
 * followed by `ReadPixels` or `Present`, and the latter ends a frame in the tests that span
 * several.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/render/OffscreenTarget.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

constexpr Color32 WHITE{255, 255, 255, 255};
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

// Corners run from (x0, y0) round to (x0, y1), with texture coordinates from 0 to 1, so a textured
// quad shows the whole picture.
std::vector<ScreenVertex> Quad(float x0, float y0, float x1, float y1, Color32 c) {
    return {{x0, y0, c, 0, 0}, {x1, y0, c, 1, 0}, {x1, y1, c, 1, 1}, {x0, y1, c, 0, 1}};
}
// Two triangles that share the diagonal between corners 0 and 2, matching the corner order of
// `Quad`.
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

// Opaque, half-transparent and clear pixels in stripes that differ per picture.
BitmapPtr Striped(int width, int height, int seed) {
    auto bitmap = std::make_shared<Bitmap>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int k = (x * 7 + y * 3 + seed) % 11;
            // k runs from 0 to 10: 0 to 3 are opaque, 4, 5 and 6 give alpha 60, 100 and 140, and
            // the rest are clear. At (0, 0) with seed 4, k is 4 and alpha 60.
            const auto alpha = static_cast<std::uint8_t>(k < 4 ? 255 : k < 7 ? 40 * k - 100 : 0);
            bitmap->SetPixel(x, y,
                             Color32{static_cast<std::uint8_t>(x * 13 + seed * 31),
                                     static_cast<std::uint8_t>(y * 17), 200, alpha});
        }
    }
    return bitmap;
}

int CountDifferences(const Bitmap& a, const Bitmap& b, const char* what) {
    int differences = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            // The counter only advances on a mismatch, so the first five are described and all are
            // counted. The loops follow the size of `a`, so `b` must be at least as large.
            if (!(a.GetPixel(x, y) == b.GetPixel(x, y)) && differences++ < 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): expected "
                              << test::Describe(a.GetPixel(x, y)) << ", " << what << " "
                              << test::Describe(b.GetPixel(x, y));
            }
        }
    }
    return differences;
}

TEST(OffscreenTargetTest, ClearsAndDrawsSolidAndBlendedTriangles) {
    OffscreenTarget target(64, 48, 1);
    ASSERT_TRUE(target.Valid());
    target.Clear(WHITE);
    target.DrawTriangles(nullptr, Quad(8, 8, 24, 24, RED), QUAD_INDICES);
    target.DrawTriangles(nullptr, Quad(40, 8, 56, 24, Color32{0, 0, 255, 128}), QUAD_INDICES);
    const std::vector<ScreenVertex> tri{{0, 30, RED}, {60, 30, GREEN}, {30, 48, BLUE}};
    // Without indices the vertices are taken in order, three to a triangle.
    target.DrawTriangles(nullptr, tri, {});
    const Bitmap pixels = target.ReadPixels();
    ASSERT_EQ(pixels.Width(), 64);
    ASSERT_EQ(pixels.Height(), 48);
    EXPECT_PIXEL(pixels, 0, 0, WHITE, 0);
    EXPECT_PIXEL(pixels, 16, 16, RED, 0);
    // One pixel left of the quad's edge at x = 8, so a shape drawn too wide would be caught.
    EXPECT_PIXEL(pixels, 7, 16, WHITE, 0);
    // Alpha 128 leaves 255 * 127 / 255 = 127 of the white in red and green, while blue stays full.
    EXPECT_PIXEL(pixels, 48, 16, (Color32{127, 127, 255, 255}), 2);
    // Per-vertex colours mix inside the triangle.
    const Color32 mixed = pixels.GetPixel(30, 36);
    // Near this point the three corners weigh about a third each, so a channel should be around
    // 85. The limit of 40 only rules out a flat colour.
    EXPECT_GT(mixed.r, 40);
    EXPECT_GT(mixed.g, 40);
    EXPECT_GT(mixed.b, 40);
}

TEST(OffscreenTargetTest, DrawsImagesTintedAndMirroredAndTexturedTriangles) {
    OffscreenTarget target(32, 32, 1);
    const BitmapPtr picture = TwoColours();
    target.Clear(WHITE);
    target.DrawImage(picture, {0, 0, 4, 4}, WHITE, false, false);
    target.DrawImage(picture, {8, 0, 4, 4}, WHITE, true, false);
    target.DrawImage(picture, {16, 0, 4, 4}, Color32{255, 255, 255, 128}, false, false);
    target.DrawImage(picture, {24, 0, 8, 8}, WHITE, false, false);
    // A textured quad showing the picture's left half only.
    std::vector<ScreenVertex> quad = Quad(0, 16, 8, 24, WHITE);
    for (ScreenVertex& v : quad) {
        // Only u is halved, so eight pixels span the two red columns. At x = 6 the full picture
        // would already be blue.
        v.u *= 0.5f;
    }
    target.DrawTriangles(picture, quad, QUAD_INDICES);
    const Bitmap pixels = target.ReadPixels();
    EXPECT_PIXEL(pixels, 0, 1, RED, 0);
    EXPECT_PIXEL(pixels, 3, 1, BLUE, 0);
    EXPECT_PIXEL(pixels, 8, 1, BLUE, 0);
    EXPECT_PIXEL(pixels, 11, 1, RED, 0);
    // The tint's alpha of 128 lets 127 of the white through in green and blue, on top of full red.
    EXPECT_PIXEL(pixels, 16, 1, (Color32{255, 127, 127, 255}), 2);
    EXPECT_PIXEL(pixels, 25, 4, RED, 0);
    // Enlarged to 8 pixels, the picture turns blue at x = 28, so 25 and 30 lie on either side.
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
        // The indices start at 0 again in this call, so they must refer to its own vertices.
        // Counted from the start of the frame, they would draw the red quad's area again.
        target.DrawTriangles(picture, Quad(10, 0, 20, 30, WHITE), QUAD_INDICES);
        target.DrawTriangles(nullptr, Quad(20, 0, 30, 30, BLUE), QUAD_INDICES);
        target.DrawTriangles(picture, Quad(30, 0, 40, 30, WHITE), QUAD_INDICES);
        const Bitmap pixels = target.ReadPixels();
        // Rows near the top, the middle and the bottom, so a call missing from only part of the
        // height is noticed.
        for (const int y : {2, 15, 27}) {
            EXPECT_PIXEL(pixels, 5, y, RED, 0);
            EXPECT_PIXEL(pixels, 15, y, GREEN, 0);
            EXPECT_PIXEL(pixels, 25, y, BLUE, 0);
            EXPECT_PIXEL(pixels, 35, y, GREEN, 0);
        }
    }
}

TEST(OffscreenTargetTest, BandsDrawExactlyWhatOneRendererDraws) {
    const auto draw = [](OffscreenTarget& target) {
        target.Clear(Color32{20, 30, 40, 255});
        const BitmapPtr picture = TwoColours();
        for (int i = 0; i < 40; ++i) {
            // Positions spread over the target and some shapes pass its edges: i = 34 gives x =
            // 178, and its quad ends at 201.5 on a width of 200. The fractional sizes put edges
            // between pixels, where bands could round differently.
            const float x = static_cast<float>((i * 37) % 180);
            const float y = static_cast<float>((i * 53) % 130);
            // i stops at 39, so i * 6 is at most 234 and both channels fit in a byte.
            const Color32 c{static_cast<std::uint8_t>(i * 6), 100,
                            static_cast<std::uint8_t>(255 - i * 6),
                            static_cast<std::uint8_t>(i % 2 ? 255 : 140)};
            target.DrawTriangles(nullptr, Quad(x, y, x + 23.5f, y + 41.25f, c), QUAD_INDICES);
            target.DrawImage(picture, {static_cast<int>(y), static_cast<int>(x) - 20, 13, 29},
                             Color32{255, 200, 100, 200}, i % 3 == 0, i % 5 == 0);
            const std::vector<ScreenVertex> tri{
                {x, y, RED}, {x + 60, y + 10, GREEN}, {x + 5, y + 70, BLUE}};
            target.DrawTriangles(picture, tri, {});
        }
    };
    OffscreenTarget single(200, 160, 1);
    OffscreenTarget banded(200, 160, 5);
    // Asserted because with fewer bands the comparison would prove less than it claims.
    ASSERT_EQ(banded.BandCount(), 5);
    draw(single);
    draw(banded);
    const Bitmap a = single.ReadPixels();
    const Bitmap b = banded.ReadPixels();
    int differences = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (!(a.GetPixel(x, y) == b.GetPixel(x, y)) && differences++ < 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): one band "
                              << test::Describe(a.GetPixel(x, y)) << ", five bands "
                              << test::Describe(b.GetPixel(x, y));
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(OffscreenTargetTest, PicturesDrawnOneToOneAreWhatSdlsOwnBlitGivesInAnyBands) {
    constexpr int W = 150;
    constexpr int H = 120;
    constexpr Color32 BACK{20, 30, 40, 255};
    struct Placed {
        BitmapPtr bitmap;
        PixelRect at;
        Color32 tint;
        bool flipX;
    };
    // Inside, across band edges, cut at each side of the target, and tinted or mirrored
    // (drawn as copies of their own); pictures drawn twice are encoded once.
    std::vector<Placed> placed;
    for (int i = 0; i < 30; ++i) {
        const BitmapPtr bitmap = Striped(9 + i % 7 * 5, 6 + i % 5 * 9, i);
        // Positions start at -20 and reach nearly to the far edges. For i = 4 the picture is 29 by
        // 42 at (144, 96), so it is cut on the right at 150 and at the bottom at 120.
        const PixelRect at{(i * 41) % (W + 20) - 20, (i * 29) % (H + 20) - 20, bitmap->Width(),
                           bitmap->Height()};
        const Color32 tint = i % 4 == 0 ? Color32{255, 128, 60, 200} : WHITE;
        placed.push_back({bitmap, at, tint, i % 6 == 0});
        // The same bitmap again, moved by (7, 11), so the second draw can reuse what the first
        // prepared and blends over it.
        placed.push_back({bitmap, {at.x + 7, at.y + 11, at.w, at.h}, tint, i % 6 == 0});
    }
    // SDL's own clipped blit of the run-length encoded picture into one surface.
    SDL_Surface* expectedSurface =
        SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(expectedSurface, nullptr);
    SDL_FillRect(expectedSurface, nullptr,
                 SDL_MapRGBA(expectedSurface->format, BACK.r, BACK.g, BACK.b, BACK.a));
    for (const Placed& p : placed) {
        const Bitmap drawn = p.bitmap->Tinted(p.tint, p.flipX, false);
        SDL_Surface* view = drawn.WrapAsSurface();
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0);
        // Blend mode and run-length encoding are set before the blit, which chooses its routine
        // from them.
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceRLE(picture, 1);
        // A local copy, because `SDL_BlitSurface` writes the clipped rectangle back into its
        // argument. Only x and y place the picture; the size comes from the source.
        SDL_Rect rect{p.at.x, p.at.y, p.at.w, p.at.h};
        SDL_BlitSurface(picture, nullptr, expectedSurface, &rect);
        SDL_FreeSurface(picture);
        SDL_FreeSurface(view);
    }
    const Bitmap expected = Bitmap::FromSurface(expectedSurface);
    SDL_FreeSurface(expectedSurface);

    for (const int bands : {1, 3, 8}) {
        SCOPED_TRACE(bands);
        OffscreenTarget target(W, H, bands);
        std::size_t kept = 0;
        // The first frame has to prepare the pictures and the second can draw from those kept, and
        // both must give the expected pixels.
        for (int frame = 0; frame < 2; ++frame) {
            target.Clear(BACK);
            for (const Placed& p : placed) {
                target.DrawImage(p.bitmap, p.at, p.tint, p.flipX, false);
            }
            EXPECT_EQ(CountDifferences(expected, target.ReadPixels(), "drawn"), 0);
            if (frame == 0) {
                kept = target.KeptPictureCount();
            }
        }
        EXPECT_GT(kept, 20u);
        // An unchanged count shows that repeating the frame added no further copies, tinted and
        // mirrored pictures included.
        EXPECT_EQ(target.KeptPictureCount(), kept);
    }
}

TEST(OffscreenTargetTest, PicturesKeepTheirPlaceAmongTrianglesAndLeaveEarlierFramesAlone) {
    for (const int bands : {1, 4}) {
        SCOPED_TRACE(bands);
        OffscreenTarget target(40, 40, bands);
        target.Clear(GREEN);
        target.Present();
        // No clear: a picture first seen in this frame is drawn over the last one.
        const BitmapPtr first = std::make_shared<Bitmap>(10, 40, RED);
        const BitmapPtr second = std::make_shared<Bitmap>(10, 40, WHITE);
        // The calls overlap on purpose: red covers 15 to 25, the next blue starts at 20 and white
        // at 30. If pictures were drawn after all triangles, x = 22 would be red; if before them,
        // x = 17 would be blue.
        target.DrawTriangles(nullptr, Quad(10, 0, 40, 40, BLUE), QUAD_INDICES);
        target.DrawImage(first, {15, 0, 10, 40}, WHITE, false, false);
        target.DrawTriangles(nullptr, Quad(20, 0, 40, 40, BLUE), QUAD_INDICES);
        target.DrawImage(second, {30, 0, 10, 40}, WHITE, false, false);
        const Bitmap pixels = target.ReadPixels();
        for (int y = 0; y < 40; ++y) {
            // Nothing in this frame touches column 0, so green can only come from the frame
            // presented before.
            EXPECT_PIXEL(pixels, 0, y, GREEN, 0);
            EXPECT_PIXEL(pixels, 12, y, BLUE, 0);
            EXPECT_PIXEL(pixels, 17, y, RED, 0);
            EXPECT_PIXEL(pixels, 22, y, BLUE, 0);
            EXPECT_PIXEL(pixels, 35, y, WHITE, 0);
        }
    }
}

TEST(OffscreenTargetTest, PicturesOfBitmapsGoneOrLongUnusedAreDropped) {
    OffscreenTarget target(32, 32, 3);
    const BitmapPtr kept = Striped(8, 8, 1);
    BitmapPtr gone = Striped(8, 8, 2);
    target.Clear(WHITE);
    target.DrawImage(kept, {0, 0, 8, 8}, WHITE, false, false);
    target.DrawImage(gone, {8, 8, 8, 8}, WHITE, false, false);
    target.Present();
    EXPECT_EQ(target.KeptPictureCount(), 2u);
    // Gives up the test's own reference, so that bitmap is no longer kept alive from here.
    gone.reset();
    // A fading picture is a new tinted copy each frame; those must not pile up.
    for (int frame = 0; frame < 240; ++frame) {
        target.Clear(WHITE);
        // Alpha runs from 1 to 240, so the tint differs in each of the 240 frames and no frame can
        // reuse the copy of another.
        target.DrawImage(kept, {0, 0, 8, 8},
                         Color32{255, 255, 255, static_cast<std::uint8_t>(frame + 1)}, false,
                         false);
        target.Present();
    }
    EXPECT_LE(target.KeptPictureCount(), 65u);
    // `kept` is still alive here but no longer drawn, so reaching 0 shows that disuse alone is
    // enough to drop a picture.
    for (int frame = 0; frame < 400; ++frame) {
        target.Clear(WHITE);
        target.Present();
    }
    EXPECT_EQ(target.KeptPictureCount(), 0u);
}

TEST(OffscreenTargetTest, EachFrameStartsFromItsClearAndDrawsNothingOutside) {
    OffscreenTarget target(16, 16, 2);
    target.Clear(RED);
    // Fills the whole target with blue, so any pixel carried over into the next frame would stand
    // out against its green.
    target.DrawTriangles(nullptr, Quad(0, 0, 16, 16, BLUE), QUAD_INDICES);
    target.Present();
    target.Clear(GREEN);
    // Entirely above and to the left of the target, while the image below lies past the opposite
    // corner.
    target.DrawTriangles(nullptr, Quad(-50, -50, -10, -10, BLUE), QUAD_INDICES);
    target.DrawImage(TwoColours(), {100, 100, 4, 4}, WHITE, false, false);
    const Bitmap pixels = target.ReadPixels();
    // Steps of 5 visit 0, 5, 10 and 15, which takes in the outermost rows and columns, where
    // something drawn outside and wrongly clamped would land.
    for (int y = 0; y < 16; y += 5) {
        for (int x = 0; x < 16; x += 5) {
            EXPECT_PIXEL(pixels, x, y, GREEN, 0);
        }
    }
}

}  // namespace
}  // namespace engine
