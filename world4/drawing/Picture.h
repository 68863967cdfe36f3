#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "world4/drawing/Point.h"

namespace zefo {

// What a set of drawings shows, reduced to what a copy must match: plain values, in playground
// coordinates, in drawing order (later ones lie on top).
struct PictureLine {
    std::vector<Point> points;
    engine::Color color;
    std::int32_t width = 1;
    bool filled = false;
    engine::Color fillColor;
};

struct PictureStamp {
    std::int32_t number = 0;
    Point position;
    engine::Color color;
    std::int32_t width = 1;
};

struct Picture {
    std::vector<PictureLine> lines;
    std::vector<PictureStamp> stamps;
};

}  // namespace zefo
