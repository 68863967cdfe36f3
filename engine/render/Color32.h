/*
 * Converts colours between the engine's float channels and 8-bit pixel bytes, channel by channel,
 * with alpha handled like the others.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Color.h"

namespace engine {

// A colour as the pixels hold it: 8 bits per channel, not premultiplied.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color32&) const = default;

    // Clamping first makes out-of-range channels saturate instead of wrapping, then the value is
    // rounded to nearest: 0.5 gives 127.5 and so 128, while 1.2 gives 255.
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    }
    static Color32 From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    static constexpr Color32 White() { return {255, 255, 255, 255}; }
};

}  // namespace engine
