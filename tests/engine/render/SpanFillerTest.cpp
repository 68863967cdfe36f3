/*
 * Checks the triangle filler by reading back a small buffer of 32-bit pixels that starts out
 * white. The tests pass vertex and index lists to FillTriangles through a Canvas, then look for
 * gaps or double blending along shared edges, compare coverage and colours with SDL's software
 * renderer, and try clipping and invalid input.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpanFiller.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

// Owns the pixels and the view of them that the filler writes through. The view points into the
// vector, so a copied Canvas would still draw into the first one's buffer. At takes a row within
// the canvas, not within the whole picture: with top 10, picture row 14 is y 4.
struct Canvas {
    Canvas(int w, int h, int top = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w * h), 0xFFFFFFFFu) {
        rows = {pixels.data(), w, w, h, top};
    }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    PixelRows rows;
};

// A disc of translucent blue as a fan of thin triangles, the shape round line ends take.
std::vector<ScreenVertex> Fan(float cx, float cy, float r, int pieces, Color32 c) {
    // The centre is vertex 0, followed by pieces + 1 rim points. The last rim point repeats the
    // first, so the closing triangle needs no wrap-around index: for 37 pieces the indices end at
    // 38.
    std::vector<ScreenVertex> v{{cx, cy, c}};
    for (int k = 0; k <= pieces; ++k) {
        const float a =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(pieces);
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a), c});
    }
    return v;
}
std::vector<int> FanIndices(int pieces) {
    std::vector<int> idx;
    for (int k = 1; k <= pieces; ++k) {
        idx.insert(idx.end(), {0, k, k + 1});
    }
    return idx;
}

TEST(SpanFillerTest, SharedEdgesLeaveNoGapAndNoDoubleBlend) {
    Canvas canvas(64, 64);
    // At this alpha the three outcomes differ clearly in red and green: a gap stays 255, one blend
    // gives 127 and a second blend would give about 63.
    const Color32 blue{0, 0, 255, 128};
    const std::vector<ScreenVertex> fan = Fan(32.3f, 31.7f, 25.0f, 37, blue);
    FillTriangles(canvas.rows, fan, FanIndices(37));
    // Inside the disc every pixel is blended exactly once: (127, 127, 255).
    const std::uint32_t once = 0xFF7F7FFFu;
    int inside = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Distances are measured from pixel centres. The ring between 24 and 25.5 is left
            // unchecked, because there the polygon's edge decides which pixels are covered.
            const float d = std::hypot(x + 0.5f - 32.3f, y + 0.5f - 31.7f);
            if (d < 24.0f) {
                ++inside;
                ASSERT_EQ(canvas.At(x, y), once) << "pixel (" << x << ", " << y << ")";
            } else if (d > 25.5f) {
                ASSERT_EQ(canvas.At(x, y), 0xFFFFFFFFu) << "pixel (" << x << ", " << y << ")";
            }
        }
    }
    // A disc of radius 24 has about 1810 pixels, so this shows that the loop really tested the
    // interior.
    EXPECT_GT(inside, 1700);
}

TEST(SpanFillerTest, CoversWhatSdlCoversAndInterpolatesColours) {
    const std::vector<ScreenVertex> tri{{3.2f, 2.7f, {255, 0, 0, 255}},
                                        {60.4f, 20.1f, {0, 255, 0, 255}},
                                        {18.9f, 61.3f, {0, 0, 255, 255}}};
    const std::vector<int> idx{0, 1, 2};
    Canvas canvas(64, 64);
    FillTriangles(canvas.rows, tri, idx);

    // The same 0xAARRGGBB layout as the canvas, so pixels can be compared as whole numbers.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // The inner block ends the backend's life before the renderer it uses is destroyed. The
        // flush is needed because SDL queues draw commands, and the surface is read directly
        // afterwards.
        SdlRenderBackend sdl(renderer, {});
        sdl.Clear({255, 255, 255, 255});
        sdl.DrawTriangles(nullptr, tri, idx);
        SDL_RenderFlush(renderer);
    }
    int ours = 0;
    int theirs = 0;
    int colourOff = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const std::uint32_t a = canvas.At(x, y);
            // SDL gives the pitch in bytes, so it is divided by 4 to step in pixels.
            const std::uint32_t b =
                static_cast<const std::uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
            ours += a != 0xFFFFFFFFu ? 1 : 0;
            theirs += b != 0xFFFFFFFFu ? 1 : 0;
            // Colours are compared only where both drew; a pixel covered by one side alone counts
            // towards the areas instead.
            if (a != 0xFFFFFFFFu && b != 0xFFFFFFFFu) {
                for (int shift : {0, 8, 16}) {
                    const int ca = static_cast<int>((a >> shift) & 0xFF);
                    const int cb = static_cast<int>((b >> shift) & 0xFF);
                    colourOff = std::max(colourOff, std::abs(ca - cb));
                }
            }
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    // The same area within the pixels along the edges, and the same colours within a few steps.
    EXPECT_NEAR(ours, theirs, 60) << "ours " << ours << ", SDL " << theirs;
    EXPECT_LE(colourOff, 12);
}

TEST(SpanFillerTest, ClipsToItsRowsAndSkipsBrokenInput) {
    // Rows 10..19 of a taller picture.
    Canvas canvas(16, 10, 10);
    const Color32 red{255, 0, 0, 255};
    const std::vector<ScreenVertex> quad{
        {-100, -100, red}, {100, -100, red}, {100, 15, red}, {-100, 15, red}};
    // The first six indices form the quad. The next triangle uses 7, past the four vertices, and
    // the last uses -1; both must be skipped without stopping the valid ones. The lower edge at 15
    // takes in row 14, whose centre is 14.5, but not row 15.
    const std::vector<int> idx{0, 1, 2, 0, 2, 3, 0, 1, 7, -1, 2, 3};
    FillTriangles(canvas.rows, quad, idx);
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(canvas.At(x, 4), 0xFFFF0000u) << x;  // row 14
        EXPECT_EQ(canvas.At(x, 5), 0xFFFFFFFFu) << x;  // row 15
    }
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<ScreenVertex> broken{{NAN, 0, red}, {inf, 5, red}, {1e30f, -1e30f, red}};
    FillTriangles(canvas.rows, broken, std::vector<int>{0, 1, 2, 1, 2, 2});
    // This is picture row 18, below the quad, so it was still white before the broken triangles
    // were passed in.
    EXPECT_EQ(canvas.At(3, 8), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace engine
