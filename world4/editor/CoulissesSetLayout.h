#pragma once

#include <vector>

#include "engine/core/Vector2.h"

// Where the pictures of one scenery set of the editor's palette lie around the set's anchor.
namespace zefo::CoulissesSetLayout {

// Offsets from the anchor of count pictures in that many columns: column by column from
// x = -0.66 * (columns - 1), each column taking pictures while it holds fewer than
// count / columns (so ceil(count / columns), the last one fewer), going down by 1.55 * scale
// from the anchor's height; the next column starts 1.55 * scale further right.
std::vector<engine::Vector2> Offsets(int count, int columns, float scale);

}  // namespace zefo::CoulissesSetLayout
