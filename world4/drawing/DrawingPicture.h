#pragma once

#include <vector>

#include "world4/drawing/DrawningHandlerW4.h"
#include "world4/drawing/Picture.h"

namespace zefo {

// What drawings on the scene show, as a Picture in world coordinates: lines with their points
// (a loop closed by its first point again), colour to copy, width and filling; stamps with
// their number, place, colour and width.
class DrawingPicture final {
public:
    static Picture Of(const std::vector<DrawningHandlerW4*>& drawings);
};

}  // namespace zefo
