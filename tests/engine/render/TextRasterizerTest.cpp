/*
 * Checks text drawn into bitmaps: glyph coverage, caching, line stacking, alignment and the
 * results for empty text or a missing font. The tests measure sizes and count opaque pixels
 * instead of comparing whole pictures, so they do not depend on exact glyph shapes.
 */
#include <gtest/gtest.h>

#include "engine/render/TextRasterizer.h"

namespace engine {
namespace {

// Letters of the languages the game is played in.
constexpr const char* ALL_LETTERS = "Ďakujem Łódź Ő Привет ěščřžýáíé ąęśćń űő";

// Counts pixels that are more than half opaque, so faint smoothed edges are left out.
int Coverage(const Bitmap& bitmap) {
    int covered = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            covered += bitmap.GetPixel(x, y).a > 128 ? 1 : 0;
        }
    }
    return covered;
}

TEST(TextRasterizerTest, DrawsEveryLetterOfTheGamesLanguages) {
    TextRasterizer text;
    EXPECT_TRUE(text.HasAllGlyphs(ALL_LETTERS));
    EXPECT_TRUE(text.HasAllGlyphs("Grüße ÄÖÜ Ґ Ї Є ß"));
    const BitmapPtr picture = text.Render(ALL_LETTERS, 32, TextAlignment::Left);
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->Width(), 600);
    EXPECT_GE(picture->Height(), 32);
    EXPECT_LT(picture->Height(), 50);
    EXPECT_GT(Coverage(*picture), 2000);
    // White glyphs; colour comes from the tint.
    for (int x = 0; x < picture->Width(); ++x) {
        // Walks along the middle row to the first fully opaque pixel, because partly covered edge
        // pixels are no test of the glyph colour.
        const Color32 c = picture->GetPixel(x, picture->Height() / 2);
        if (c.a == 255) {
            EXPECT_EQ(c.r, 255);
            break;
        }
    }
    // The same text, size and alignment must return the same bitmap object, not an equal one.
    EXPECT_EQ(text.Render(ALL_LETTERS, 32, TextAlignment::Left), picture);
}

TEST(TextRasterizerTest, LinesStackAndAlign) {
    TextRasterizer text;
    const BitmapPtr one = text.Render("Wide line here", 20, TextAlignment::Left);
    const BitmapPtr left = text.Render("Wide line here\nab", 20, TextAlignment::Left);
    const BitmapPtr right = text.Render("Wide line here\nab", 20, TextAlignment::Right);
    ASSERT_TRUE(one && left && right);
    EXPECT_GE(left->Height(), 2 * one->Height() - 2);
    // The longest line sets the width, so the short second line adds nothing to it.
    EXPECT_NEAR(left->Width(), one->Width(), 2);
    // The short second line sits at the left or at the right edge.
    const auto inkAt = [](const Bitmap& b, int x0, int x1) {
        int ink = 0;
        for (int y = b.Height() / 2; y < b.Height(); ++y) {
            for (int x = x0; x < x1; ++x) {
                ink += b.GetPixel(x, y).a > 128 ? 1 : 0;
            }
        }
        return ink;
    };
    const int w = left->Width();
    EXPECT_GT(inkAt(*left, 0, w / 4), 0);
    EXPECT_EQ(inkAt(*left, 3 * w / 4, w), 0);
    EXPECT_EQ(inkAt(*right, 0, w / 4), 0);
    EXPECT_GT(inkAt(*right, 3 * w / 4, w), 0);
}

TEST(TextRasterizerTest, EmptyTextAndMissingFontGiveNothing) {
    TextRasterizer text;
    EXPECT_EQ(text.Render("", 20, TextAlignment::Left), nullptr);
    // A font that cannot be opened must not make construction fail. The object stays usable and
    // answers with null, 0 or false, so callers have to check for a null picture.
    TextRasterizer missing("/nonexistent/font.ttf");
    EXPECT_EQ(missing.Render("abc", 20, TextAlignment::Left), nullptr);
    EXPECT_EQ(missing.LineHeight(20), 0);
    EXPECT_FALSE(missing.HasAllGlyphs("abc"));
    // Broken UTF-8 is not a crash.
    EXPECT_FALSE(text.HasAllGlyphs("\xC3"));
}

}  // namespace
}  // namespace engine
