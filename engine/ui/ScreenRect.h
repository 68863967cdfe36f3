#pragma once

#include <algorithm>

#include "engine/core/Vector2.h"

namespace engine {

// A rectangle on the screen in pixels of the render output: left, top, width, height; y grows
// downwards, as in SDL.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges on the left and top belong to the rectangle, those on the right and bottom do not.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    constexpr bool operator==(const ScreenRect&) const = default;
};

// The screen the widgets are laid out on: its size in pixels and the pixels per point, so that
// sizes given in points keep their physical size on a high-DPI screen.
struct UiCanvas {
    Vector2 pixels;
    float scale = 1.0f;

    // The screen the widget layouts are made for, in points, fitted to the screen by FitScale.
    // The scenes' cameras show the same world at any window shape scaled like this fit, so a
    // widget placed about the screen's centre stays beside the world's objects.
    static constexpr Vector2 LAYOUT_POINTS{1280.0f, 800.0f};

    constexpr ScreenRect rect() const { return {0.0f, 0.0f, pixels.x, pixels.y}; }
    // The scale at which a layout made for referencePoints fits the screen (the smaller of the
    // two ratios, so nothing is cut off).
    static float FitScale(Vector2 pixels, Vector2 referencePoints) {
        if (referencePoints.x <= 0 || referencePoints.y <= 0 || pixels.x <= 0 || pixels.y <= 0) {
            return 1.0f;
        }
        return std::min(pixels.x / referencePoints.x, pixels.y / referencePoints.y);
    }
};

}  // namespace engine
