#include "world4/logic/RandomSource.h"

#include <cassert>

namespace zefo {

namespace {

// 2^24 steps: every k / 2^24 for k in [0, 2^24] is exact in a float, so 0 and 1 are reachable
// and the steps are even.
constexpr std::uint64_t UNIT_STEPS = std::uint64_t{1} << 24;

std::uint64_t DeviceSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

RandomSource::RandomSource() : _engine(DeviceSeed()) {}

RandomSource::RandomSource(std::uint64_t seed) : _engine(seed) {}

RandomSource& RandomSource::Process() {
    static RandomSource source;
    return source;
}

void RandomSource::Seed(std::uint64_t seed) {
    _engine.seed(seed);
}

void RandomSource::SeedFromDevice() {
    _engine.seed(DeviceSeed());
}

float RandomSource::NextUnitClosed() {
    return static_cast<float>(NextBelow(UNIT_STEPS + 1)) / static_cast<float>(UNIT_STEPS);
}

std::int32_t RandomSource::NextInt(std::int32_t minInclusive, std::int32_t maxInclusive) {
    assert(minInclusive <= maxInclusive);
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxInclusive) -
                                                 static_cast<std::int64_t>(minInclusive)) +
                      1;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(minInclusive) +
                                     static_cast<std::int64_t>(NextBelow(span)));
}

std::uint64_t RandomSource::NextBelow(std::uint64_t bound) {
    // Draws below (2^64 mod bound) are rejected, leaving a whole number of copies of [0, bound).
    const std::uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const std::uint64_t draw = _engine();
        if (draw >= threshold) {
            return draw % bound;
        }
    }
}

}  // namespace zefo
