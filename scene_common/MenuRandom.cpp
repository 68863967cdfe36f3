/*
 * Draws through a replaceable function held in one static, and falls back to a Mersenne Twister
 * while that function is empty.
 */
#include "scene_common/MenuRandom.h"

#include <random>
#include <utility>

namespace zefo::MenuRandom {

namespace {

Source& CurrentSource() {
    static Source source;
    return source;
}

int DefaultRange(int minInclusive, int maxInclusive) {
    // Seeded once, on the first default draw; later calls continue the same sequence.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(engine);
}

}  // namespace

int Range(int minInclusive, int maxInclusive) {
    const Source& source = CurrentSource();
    return source ? source(minInclusive, maxInclusive) : DefaultRange(minInclusive, maxInclusive);
}

void SetSource(Source source) {
    CurrentSource() = std::move(source);
}

}  // namespace zefo::MenuRandom
