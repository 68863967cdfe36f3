#pragma once

#include <cstdint>
#include <random>

namespace zefo {

// A seedable source of uniform random numbers. The process-wide one serves the game (random
// colours); tests and the --seed option seed it to make a run repeatable. The results depend only
// on the seed: the arithmetic is ours, not the standard library's distributions, which differ
// between implementations. Main thread only.
class RandomSource final {
public:
    // Seeded from the system's random device.
    RandomSource();
    explicit RandomSource(std::uint64_t seed);

    // The source shared by the whole process; seeded from the random device on first use.
    static RandomSource& Process();

    void Seed(std::uint64_t seed);
    void SeedFromDevice();

    // A float drawn uniformly from the closed range [0, 1]: both ends can come out.
    float NextUnitClosed();
    // An integer drawn uniformly from [minInclusive, maxInclusive]; requires min <= max.
    std::int32_t NextInt(std::int32_t minInclusive, std::int32_t maxInclusive);

private:
    // Uniform in [0, bound) without modulo bias; bound > 0.
    std::uint64_t NextBelow(std::uint64_t bound);

    std::mt19937_64 _engine;
};

}  // namespace zefo
