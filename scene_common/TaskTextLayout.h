#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextRasterizer;
}

namespace zefo {

// How a task text is laid out in its bubble: wrapped between words to the bubble's width, at
// the largest size from the preferred one down to the smallest readable one whose lines fit the
// room the bubble may take, measured by the game's own font at the pixel size it will be drawn.
class TaskTextLayout final {
public:
    struct Room {
        float width = 0.0f;      // world units
        float maxHeight = 0.0f;  // world units
    };
    struct Result {
        std::vector<std::string> lines;
        int pixelSize = 0;
        float fontSize = 0.0f;  // world units, the em the text renderer takes
        float height = 0.0f;    // world units the lines take
        bool fits = false;      // within the room at a size no smaller than the smallest
    };

    // The smallest letters a child reads at a window of that height, in pixels.
    static int MinimumPixelSize(int screenHeight) { return screenHeight >= 800 ? 20 : 16; }

    // The text ("\n" for its own breaks) at preferredFontSize (world units) or smaller, never
    // under the minimum for screenHeight. When even the minimum does not fit, the lines at the
    // minimum with fits false.
    static Result Fit(std::string_view text, const Room& room, float preferredFontSize,
                      float pixelsPerUnit, int screenHeight, engine::TextRasterizer& font);
};

}  // namespace zefo
