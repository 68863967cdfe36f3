/*
 * Checks bitmap encoding, loading, tinting and resizing by writing a few known pixels, running one
 * operation and comparing chosen pixels of the result. Most cases start from a small sample or a
 * half-filled picture, so the expected values can be worked out by hand. Lossless paths are
 * compared exactly, while JPEG and rounded arithmetic get a small allowance.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

Bitmap Sample() {
    Bitmap bitmap(3, 2, Color32{0, 0, 0, 0});
    bitmap.SetPixel(0, 0, {255, 0, 0, 255});
    bitmap.SetPixel(1, 0, {0, 128, 255, 255});
    bitmap.SetPixel(2, 1, {10, 20, 30, 128});
    return bitmap;
}

TEST(BitmapTest, PngKeepsEveryPixelAndAlpha) {
    testing::TemporaryFolder folder;
    const Bitmap original = Sample();
    const std::vector<std::uint8_t> bytes = original.EncodePng();
    // A PNG signature is eight bytes with 'P' as the second, so the size is asserted before the
    // index is used.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    std::string error;
    ASSERT_TRUE(original.SavePng(folder.Path() / "a.png", error)) << error;
    const Bitmap loaded = Bitmap::Load(folder.Path() / "a.png", error);
    ASSERT_EQ(loaded.Width(), 3);
    ASSERT_EQ(loaded.Height(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_PIXEL(loaded, x, y, original.GetPixel(x, y), 0);
        }
    }
}

TEST(BitmapTest, JpegLaysThePictureOnWhite) {
    Bitmap bitmap(16, 16, Color32{0, 0, 0, 0});
    for (int y = 0; y < 16; ++y) {
        for (int x = 8; x < 16; ++x) {
            bitmap.SetPixel(x, y, {0, 128, 255, 255});
        }
    }
    const std::vector<std::uint8_t> bytes = bitmap.EncodeJpg(95);
    ASSERT_GT(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands `rw` over to be closed by the loader. `rw` only points into `bytes`, which
    // therefore has to outlive this call.
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    ASSERT_NE(surface, nullptr);
    const Bitmap decoded = Bitmap::FromSurface(surface);
    SDL_FreeSurface(surface);
    // JPEG has no alpha and blurs edges, so both samples lie well away from the border at x = 8.
    EXPECT_PIXEL(decoded, 2, 8, (Color32{255, 255, 255, 255}), 6);
    EXPECT_PIXEL(decoded, 13, 8, (Color32{0, 128, 255, 255}), 8);
}

TEST(BitmapTest, SavingWhereNoFileCanBeMadeReportsTheFile) {
    std::string error;
    EXPECT_FALSE(Sample().SavePng("/nonexistent-folder/x/a.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/x/a.png"), std::string::npos) << error;
    const Bitmap missing = Bitmap::Load("/nonexistent-folder/b.png", error);
    EXPECT_TRUE(missing.Empty());
    // The first message named a.png, so finding b.png shows that the load replaced the text in the
    // reused string.
    EXPECT_NE(error.find("b.png"), std::string::npos) << error;
}

TEST(BitmapTest, CopiesGetTheirOwnIdAndTintMultiplies) {
    const Bitmap a = Sample();
    const Bitmap b = a;
    EXPECT_NE(a.Id(), b.Id());
    const Bitmap tinted = a.Tinted({255, 128, 0, 128}, true, false);
    // Mirroring in x moves column 0 to column 2 and leaves the rows alone. Channels multiply as
    // value * tint / 255: the middle pixel's green gives 128 * 128 / 255, about 64, and its blue
    // becomes 0.
    EXPECT_PIXEL(tinted, 2, 0, (Color32{255, 0, 0, 128}), 1);
    EXPECT_PIXEL(tinted, 1, 0, (Color32{0, 64, 0, 128}), 1);
    EXPECT_PIXEL(tinted, 0, 1, (Color32{10, 10, 0, 64}), 1);
}

TEST(BitmapTest, ResizingAveragesWhenShrinkingAndKeepsTransparentEdgesClean) {
    // Left half opaque red, right half fully transparent black.
    Bitmap source(8, 4, Color32{0, 0, 0, 0});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            source.SetPixel(x, y, {255, 0, 0, 255});
        }
    }
    const Bitmap half = source.Resized(4, 2);
    EXPECT_PIXEL(half, 0, 0, (Color32{255, 0, 0, 255}), 0);
    EXPECT_PIXEL(half, 3, 1, (Color32{0, 0, 0, 0}), 0);
    // Three pixels across: the middle one is half covered, and still pure red.
    const Bitmap third = source.Resized(3, 1);
    // The middle pixel spans source columns 2.67 to 5.33, of which 2.67 to 4 is red. Half coverage
    // gives alpha 128, but averaging colour without weighting by alpha would darken the red too.
    EXPECT_PIXEL(third, 1, 0, (Color32{255, 0, 0, 128}), 1);
    const Bitmap grown = source.Resized(16, 8);
    EXPECT_PIXEL(grown, 2, 2, (Color32{255, 0, 0, 255}), 0);
    // Pixel centres 7 and 8 fall a quarter either side of the edge.
    EXPECT_PIXEL(grown, 7, 2, (Color32{255, 0, 0, 191}), 1);
    EXPECT_PIXEL(grown, 8, 2, (Color32{255, 0, 0, 64}), 1);
    EXPECT_PIXEL(grown, 14, 2, (Color32{0, 0, 0, 0}), 0);
    EXPECT_TRUE(source.Resized(0, 3).Empty());

    // Fitting keeps pixels as they are and repeats the last column.
    const Bitmap wider = source.Fitted(9, 3);
    EXPECT_PIXEL(wider, 3, 2, (Color32{255, 0, 0, 255}), 0);
    EXPECT_PIXEL(wider, 8, 0, (Color32{0, 0, 0, 0}), 0);
    EXPECT_EQ(wider.Height(), 3);
}

}  // namespace
}  // namespace engine
