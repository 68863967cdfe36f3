/*
 * Computes the offsets in a single pass, opening a new column whenever the current one has taken
 * its share.
 */
#include "world4/editor/CoulissesSetLayout.h"

namespace zefo::CoulissesSetLayout {

std::vector<engine::Vector2> Offsets(int count, int columns, float scale) {
    std::vector<engine::Vector2> offsets;
    if (count <= 0 || columns <= 0) {
        return offsets;
    }
    const float step = 1.55f * scale;
    // Kept fractional: 7 pictures in 3 columns give 2.33, so the columns take 3, 3 and 1.
    const float perColumn = static_cast<float>(count) / static_cast<float>(columns);
    float x = -0.66f * static_cast<float>(columns - 1);
    int inColumn = 0;
    for (int i = 0; i < count; ++i) {
        if (static_cast<float>(inColumn) >= perColumn) {
            x += step;
            inColumn = 0;
        }
        offsets.push_back({x, -step * static_cast<float>(inColumn)});
        ++inColumn;
    }
    return offsets;
}

}  // namespace zefo::CoulissesSetLayout
