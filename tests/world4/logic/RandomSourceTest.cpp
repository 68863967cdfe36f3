/*
 * Checks the repeatability, spread and closed bounds of RandomSource, using fixed seeds so that
 * each run sees the same draws.
 */
#include <algorithm>
#include <array>
#include <set>

#include <gtest/gtest.h>

#include "world4/logic/RandomSource.h"

namespace zefo {
namespace {

TEST(RandomSourceTest, SameSeedSameSequenceOtherSeedOtherSequence) {
    RandomSource a(123);
    RandomSource b(123);
    RandomSource c(124);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        const float x = a.NextUnitClosed();
        EXPECT_EQ(x, b.NextUnitClosed());
        // Once a difference is found the short circuit stops drawing from c; one mismatch is
        // enough.
        differs = differs || x != c.NextUnitClosed();
    }
    EXPECT_TRUE(differs);

    a.Seed(9);
    b.Seed(9);
    EXPECT_EQ(a.NextInt(-5, 5), b.NextInt(-5, 5));
}

TEST(RandomSourceTest, UnitDrawsSpreadOverTheRange) {
    RandomSource random(1);
    std::array<int, 10> buckets{};
    double sum = 0;
    constexpr int DRAWS = 20000;
    for (int i = 0; i < DRAWS; ++i) {
        const float x = random.NextUnitClosed();
        ASSERT_GE(x, 0.0f);
        ASSERT_LE(x, 1.0f);
        sum += x;
        // A draw of exactly 1 would give bucket 10, so it is put into the last one, 9.
        ++buckets[std::min(9, static_cast<int>(x * 10))];
    }
    EXPECT_NEAR(sum / DRAWS, 0.5, 0.01);
    for (const int count : buckets) {
        // Each bucket expects 2000 draws and may be off by 400.
        EXPECT_NEAR(count, DRAWS / 10, DRAWS / 50);
    }
}

TEST(RandomSourceTest, IntegersCoverTheClosedRangeAndNoMore) {
    RandomSource random(2);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int value = random.NextInt(0, 4);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 4);
        seen.insert(value);
    }
    // Five distinct values show that both ends, 0 and 4, were drawn.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(random.NextInt(7, 7), 7);
}

}  // namespace
}  // namespace zefo
