/*
 * Helpers shared by the render tests: comparing pixels with readable messages, a temporary folder
 * and a one-colour SVG. EXPECT_PIXEL reads a pixel, Near compares it, and Describe formats both
 * colours when they differ. The macro expands to a GoogleTest check, so a test that uses it
 * includes gtest itself.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine::test {

// "(r,g,b,a)" for messages.
inline std::string Describe(Color32 c) {
    std::ostringstream out;
    // The channels are widened to int because a stream would print a byte as a character.
    out << '(' << int{c.r} << ',' << int{c.g} << ',' << int{c.b} << ',' << int{c.a} << ')';
    return out.str();
}

// True when every channel is within `tolerance`; the message says what was seen.
inline bool Near(Color32 seen, Color32 expected, int tolerance, std::string& message) {
    // The channels arrive as int, so the difference can be negative without wrapping before abs is
    // taken.
    const auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(seen.r, expected.r) || off(seen.g, expected.g) || off(seen.b, expected.b) ||
        off(seen.a, expected.a)) {
        message = "saw " + Describe(seen) + ", expected " + Describe(expected) + " ±" +
                  std::to_string(tolerance);
        return false;
    }
    return true;
}

// The do-while makes the macro a single statement that needs its semicolon. An argument such as
// Color32{255, 0, 0, 255} needs parentheses around it, because the preprocessor splits at commas
// inside braces. The x and y arguments are evaluated again for the failure message, so they should
// have no side effects.
#define EXPECT_PIXEL(bitmap, x, y, expected, tolerance)                                        \
    do {                                                                                       \
        std::string pixelMessage_;                                                             \
        EXPECT_TRUE(::engine::test::Near((bitmap).GetPixel((x), (y)), (expected), (tolerance), \
                                         pixelMessage_))                                       \
            << "pixel (" << (x) << ", " << (y) << "): " << pixelMessage_;                      \
    } while (false)

// A folder under the system's temporary folder, removed with the object.
class TempFolder final {
public:
    TempFolder() {
        std::random_device random;
        // Two random numbers in the name keep test processes that run side by side from sharing a
        // folder.
        _path = std::filesystem::temp_directory_path() /
                ("zefo-render-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ec;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor; the error is ignored.
        std::filesystem::remove_all(_path, ec);
    }
    // Not copyable, since the first copy to go would delete the folder the other still uses.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = _path / relative;
        // Creates missing folders first, so that relative may name nested ones. Binary mode below
        // keeps line ends as given.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path _path;
};

// An SVG of the given size filled with one colour ("#rrggbb").
inline std::string SolidSvg(int width, int height, const std::string& color) {
    // The viewBox equals the size, so one SVG unit is one pixel and the rectangle fills the
    // picture to its edges.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
           " " + std::to_string(height) + "\"><rect width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" fill=\"" + color + "\"/></svg>";
}

}  // namespace engine::test
