/*
 * Gives the render tests runtime settings rooted in their own data folder, a pixel assertion with
 * a tolerance and one-colour SVG text. EXPECT_PIXEL reads the pixel and passes it to Near, which
 * compares the channels and on a mismatch builds the message through Describe; the macro prints
 * that after the coordinates.
 */
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/Bitmap.h"

namespace engine::test {

// A runtime reading the render tests' own pictures and templates.
inline RuntimeSettings RenderSettings() {
    RuntimeSettings settings;
    settings.resourcesRoot = std::string(ZEFO_SOURCE_DIR) + "/tests/data/engine/render";
    return settings;
}

// "(r,g,b,a)" for messages.
inline std::string Describe(Color32 c) {
    std::ostringstream out;
    // The braces turn each channel into an int, since a byte-sized value would be streamed as a
    // character.
    out << '(' << int{c.r} << ',' << int{c.g} << ',' << int{c.b} << ',' << int{c.a} << ')';
    return out.str();
}

// True when every channel is within `tolerance`; the message says what was seen.
inline bool Near(Color32 seen, Color32 expected, int tolerance, std::string& message) {
    // The limit is inclusive: with a tolerance of 2, seeing 125 for 127 passes and 124 fails. Zero
    // asks for an exact match.
    const auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(seen.r, expected.r) || off(seen.g, expected.g) || off(seen.b, expected.b) ||
        off(seen.a, expected.a)) {
        message = "saw " + Describe(seen) + ", expected " + Describe(expected) + " ±" +
                  std::to_string(tolerance);
        return false;
    }
    return true;
}

// The loop makes the macro a single statement, so it also works under an unbraced if. A colour
// written with braces needs parentheses around it, or its commas would split the macro's
// arguments.
#define EXPECT_PIXEL(bitmap, x, y, expected, tolerance)                                        \
    do {                                                                                       \
        std::string pixelMessage_;                                                             \
        EXPECT_TRUE(::engine::test::Near((bitmap).GetPixel((x), (y)), (expected), (tolerance), \
                                         pixelMessage_))                                       \
            << "pixel (" << (x) << ", " << (y) << "): " << pixelMessage_;                      \
    } while (false)

// An SVG of the given size filled with one colour ("#rrggbb").
inline std::string SolidSvg(int width, int height, const std::string& color) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
           " " + std::to_string(height) + "\"><rect width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" fill=\"" + color + "\"/></svg>";
}

}  // namespace engine::test
