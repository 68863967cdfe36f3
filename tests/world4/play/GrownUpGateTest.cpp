#include <array>
#include <set>

#include <gtest/gtest.h>

#include "world4/logic/RandomSource.h"
#include "world4/play/GrownUpGate.h"

namespace zefo {
namespace {

// A repeated number ("three, three, one") would make the card easier to pass by chance, and a
// fixed one would be learnt by heart; a seeded run must ask the same numbers again.
TEST(GrownUpGateTest, TheNumbersAreThreeDifferentDigitsDrawnFromTheSeededSource) {
    RandomSource::Process().Seed(7);
    std::set<std::array<int, GrownUpGate::DIGITS>> seen;
    for (int draw = 0; draw < 300; ++draw) {
        const auto sequence = GrownUpGate::DrawSequence();
        const std::set<int> digits(sequence.begin(), sequence.end());
        EXPECT_EQ(digits.size(), sequence.size()) << "draw " << draw;
        EXPECT_GE(*digits.begin(), 1);
        EXPECT_LE(*digits.rbegin(), GrownUpGate::KEYS);
        seen.insert(sequence);
    }
    EXPECT_GT(seen.size(), 100u);

    RandomSource::Process().Seed(11);
    const auto first = GrownUpGate::DrawSequence();
    RandomSource::Process().Seed(11);
    EXPECT_EQ(GrownUpGate::DrawSequence(), first);
    RandomSource::Process().SeedFromDevice();
}

}  // namespace
}  // namespace zefo
