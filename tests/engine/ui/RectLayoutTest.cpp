/*
 * These tests pin down how a RectLayout, given in points with y running up, becomes a ScreenRect
 * in pixels with y running down. Each layout is built by RectLayout::At and resolved by Place
 * against an outer rectangle and a scale. The outer rectangle may be the screen or the result of
 * an earlier Place, which is how nesting is checked. The last test covers the helpers beside it:
 * anchor names, the canvas fit scale and the edges of Contains.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectLayout.h"

namespace engine {
namespace {

void ExpectRect(const ScreenRect& actual, const ScreenRect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

TEST(RectLayoutTest, AnchoredRectsOnAHighDpiScreen) {
    // 1000x500 pixels at 2 pixels per point: offsets and sizes double, y runs up.
    const ScreenRect screen{0, 0, 1000, 500};
    struct Case {
        const char* name;
        RectLayout layout;
        ScreenRect expected;
    };
    // For "centre moved up and right", the offset (10, 20) becomes 20 right and 40 up, so the
    // centre goes from (500, 250) to (520, 210). Taking off half of 200x100 leaves the corner at
    // (420, 160).
    const Case cases[] = {
        {"centre", RectLayout::At(Anchor::Center, {0, 0}, {100, 50}), {400, 200, 200, 100}},
        {"centre moved up and right",
         RectLayout::At(Anchor::Center, {10, 20}, {100, 50}),
         {420, 160, 200, 100}},
        {"top left corner, pivot at its top left",
         RectLayout::At(Anchor::TopLeft, {5, -5}, {100, 50}, {0, 1}),
         {10, 10, 200, 100}},
        {"bottom right, pivot centred",
         RectLayout::At(Anchor::BottomRight, {-50, 25}, {100, 50}),
         {800, 400, 200, 100}},
        {"stretched with a margin of 10 points",
         RectLayout::At(Anchor::Stretch, {0, 0}, {-20, -20}),
         {20, 20, 960, 460}},
        {"hidden far above the screen",
         RectLayout::At(Anchor::Center, {0, 1200}, {100, 50}),
         {400, -2200, 200, 100}},
        {"negative size is empty",
         RectLayout::At(Anchor::Center, {0, 0}, {-10, 50}),
         {500, 200, 0, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRect(c.layout.Place(screen, 2.0f), c.expected);
    }
}

TEST(RectLayoutTest, ChildIsPlacedInItsParentsRect) {
    const ScreenRect parent = RectLayout::At(Anchor::TopRight, {-10, -10}, {200, 100}, {1, 1})
                                  .Place({0, 0, 800, 600}, 1.0f);
    ExpectRect(parent, {590, 10, 200, 100});
    // The parent's bottom edge is at 10 + 100 = 110, so a child 20 high standing on it starts at y
    // 90.
    const ScreenRect child =
        RectLayout::At(Anchor::BottomLeft, {0, 0}, {50, 20}, {0, 0}).Place(parent, 1.0f);
    ExpectRect(child, {590, 90, 50, 20});
}

TEST(RectLayoutTest, AnchorNamesAndFitScale) {
    EXPECT_EQ(AnchorFromName("TopRight"), Anchor::TopRight);
    EXPECT_EQ(AnchorName(Anchor::Stretch), "Stretch");
    EXPECT_EQ(AnchorFromName("Middle"), std::nullopt);
    // The smaller ratio wins: the width would allow 2, the height only about 1.48. An empty screen
    // falls back to 1.
    EXPECT_FLOAT_EQ(UiCanvas::FitScale({3840, 1600}, {1920, 1080}), 1600.0f / 1080.0f);
    EXPECT_FLOAT_EQ(UiCanvas::FitScale({0, 0}, {1920, 1080}), 1.0f);
    // The left edge belongs to the rectangle, the right edge does not.
    EXPECT_TRUE((ScreenRect{0, 0, 10, 10}.Contains({0, 9.5f})));
    EXPECT_FALSE((ScreenRect{0, 0, 10, 10}.Contains({10, 5})));
}

}  // namespace
}  // namespace engine
