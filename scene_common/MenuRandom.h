#pragma once

#include <functional>

namespace zefo::MenuRandom {

// Draws a whole number uniformly from [minInclusive, maxInclusive].
using Source = std::function<int(int minInclusive, int maxInclusive)>;

// A number from the menus' source (by default one seeded from the random device); requires
// minInclusive <= maxInclusive.
int Range(int minInclusive, int maxInclusive);
// Replaces the source (the app hands over its seeded one, tests a fixed one); an empty
// function restores the default.
void SetSource(Source source);

}  // namespace zefo::MenuRandom
