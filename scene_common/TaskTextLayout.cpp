/*
 * Finds the largest font size at which a wrapped text fits its room. Fit turns world units into
 * pixels, measures the text one pixel size at a time from the top down, and turns the chosen size
 * back into world units.
 */
#include "scene_common/TaskTextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextRasterizer.h"

namespace zefo {

TaskTextLayout::Result TaskTextLayout::Fit(std::string_view text, const Room& room,
                                           float preferredFontSize, float pixelsPerUnit,
                                           int screenHeight, engine::TextRasterizer& font) {
    Result result;
    // Written as a negation so that NaN is turned away along with zero and negative scales.
    if (!(pixelsPerUnit > 0.0f)) {
        return result;
    }
    const int smallest = MinimumPixelSize(screenHeight);
    // A preferred 0.3 units at 100 pixels per unit starts at 30; with a window 800 high the search
    // ends at 20.
    const int largest = std::max(
        smallest, static_cast<int>(std::lround(preferredFontSize * pixelsPerUnit)));
    const int maxWidth = static_cast<int>(std::floor(room.width * pixelsPerUnit));
    const int maxHeight = static_cast<int>(std::floor(room.maxHeight * pixelsPerUnit));
    for (int size = largest; size >= smallest; --size) {
        std::vector<std::string> lines = font.WrapLines(text, size, maxWidth);
        const int height = static_cast<int>(lines.size()) * font.LineHeight(size);
        bool fits = height <= maxHeight;
        for (const std::string& line : lines) {
            fits = fits && font.LineWidth(line, size) <= maxWidth;
        }
        if (fits || size == smallest) {
            result.lines = std::move(lines);
            result.pixelSize = size;
            result.fontSize = static_cast<float>(size) / pixelsPerUnit;
            result.height = static_cast<float>(height) / pixelsPerUnit;
            result.fits = fits && font.LineHeight(size) > 0;
            return result;
        }
    }
    return result;
}

}  // namespace zefo
