/*
 * Checks the two calculations that decide where and when something is drawn. DrawOrder collects
 * items and nested groups under sort keys, and Sort writes their numbers to a list from back to
 * front, which the tests compare with a hand-made order. View converts between world units, with y
 * upwards, and pixels, with y downwards.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/DrawOrder.h"
#include "engine/render/View.h"

namespace engine {
namespace {

std::vector<std::uint32_t> SortedOf(DrawOrder& order) {
    std::vector<std::uint32_t> out;
    order.Sort(out);
    return out;
}

TEST(DrawOrderTest, LayerThenOrderThenFartherFirstThenSceneOrder) {
    struct Case {
        std::string name;
        SortKey first;   // drawn first
        SortKey second;  // drawn over it
    };
    const std::vector<Case> cases{
        {"layer beats order and depth", {0, 50, -5, 9}, {1, 0, 5, 0}},
        {"order beats depth", {2, -1, -5, 9}, {2, 0, 5, 0}},
        {"larger z is farther", {2, 3, 1.5f, 9}, {2, 3, 1.0f, 0}},
        {"then the walk order", {2, 3, 1, 0}, {2, 3, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pair is added in both insertion orders. The number 1 always goes with the key
        // expected first, so the order of the AddItem calls cannot produce a pass by itself.
        for (const bool reversed : {false, true}) {
            DrawOrder order;
            order.AddItem(DrawOrder::ROOT, reversed ? c.second : c.first, reversed ? 2 : 1);
            order.AddItem(DrawOrder::ROOT, reversed ? c.first : c.second, reversed ? 1 : 2);
            EXPECT_EQ(SortedOf(order), (std::vector<std::uint32_t>{1, 2}));
        }
    }
}

TEST(DrawOrderTest, GroupSortsAsOneUnitAndItsMembersAmongThemselves) {
    DrawOrder order;
    // Outside: orders 0, 2 and 4. The group has order 3; inside, members would sort
    // anywhere among those if they were not grouped.
    order.AddItem(DrawOrder::ROOT, {0, 0, 0, 0}, 10);
    order.AddItem(DrawOrder::ROOT, {0, 4, 0, 1}, 14);
    const int group = order.AddGroup(DrawOrder::ROOT, {0, 3, 0, 2});
    order.AddItem(group, {0, 9, 0, 3}, 21);
    order.AddItem(group, {0, -7, 0, 4}, 20);
    const int inner = order.AddGroup(group, {0, 0, 0, 5});
    order.AddItem(inner, {5, 0, 0, 6}, 31);
    order.AddItem(inner, {1, 0, 0, 7}, 30);
    order.AddItem(DrawOrder::ROOT, {0, 2, 0, 8}, 12);
    // At the root the orders run 0, 2, 3, 4: item 10, item 12, the group, item 14. Inside the
    // group they run -7, 0, 9: item 20, the inner group, item 21. The inner group sorts by layer,
    // 1 before 5: 30, then 31. Its high layers do not lift it out of its parent.
    EXPECT_EQ(SortedOf(order), (std::vector<std::uint32_t>{10, 12, 20, 30, 31, 21, 14}));
    order.Clear();
    EXPECT_TRUE(SortedOf(order).empty());
}

TEST(ViewTest, MapsTheVisibleWorldOntoThePixels) {
    // Orthographic size 5.4 at 1280 x 800: 10.8 units high, 17.28 wide.
    View view{{1.0f, -2.0f}, 5.4f, 1280, 800};
    // The half width is the orthographic size times the aspect ratio: 5.4 * 1280 / 800 = 8.64.
    EXPECT_FLOAT_EQ(view.HalfWidth(), 8.64f);
    EXPECT_NEAR(view.PixelsPerUnit(), 800.0f / 10.8f, 1e-4f);
    const Vector2 centre = view.ToScreen({1.0f, -2.0f});
    EXPECT_FLOAT_EQ(centre.x, 640.0f);
    EXPECT_FLOAT_EQ(centre.y, 400.0f);
    // Half a width to the left and half a height up is the top left corner of the view, so it must
    // land on pixel (0, 0).
    const Vector2 topLeft = view.ToScreen({1.0f - 8.64f, -2.0f + 5.4f});
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-3f);
    EXPECT_NEAR(topLeft.y, 0.0f, 1e-3f);
    // An arbitrary pixel off the centre goes to the world and back, which shows that the two
    // conversions undo each other.
    const Vector2 back = view.ToWorld({100.0f, 700.0f});
    const Vector2 again = view.ToScreen(back);
    EXPECT_NEAR(again.x, 100.0f, 1e-3f);
    EXPECT_NEAR(again.y, 700.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
