#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// What an orthographic camera sees: a centre in the world, half the visible height in world
// units, and the output in pixels (x right, y down; world y goes up).
struct View {
    Vector2 center;
    float orthographicSize = 5.0f;
    int width = 1;
    int height = 1;

    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
    float PixelsPerUnit() const { return static_cast<float>(height) / (2.0f * orthographicSize); }
    // Half the visible width in world units.
    float HalfWidth() const { return orthographicSize * Aspect(); }

    Vector2 ToScreen(Vector2 world) const {
        const float ppu = PixelsPerUnit();
        return {(world.x - center.x) * ppu + static_cast<float>(width) * 0.5f,
                static_cast<float>(height) * 0.5f - (world.y - center.y) * ppu};
    }
    Vector2 ToWorld(Vector2 screen) const {
        const float ppu = PixelsPerUnit();
        return {(screen.x - static_cast<float>(width) * 0.5f) / ppu + center.x,
                (static_cast<float>(height) * 0.5f - screen.y) / ppu + center.y};
    }
};

}  // namespace engine
