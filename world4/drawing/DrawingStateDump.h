#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "framework/ConfigDict.h"

namespace engine {
class Transform;
}

namespace zefo {

class DrawningHandlerW4;

// A drawing as the state dump writes it: lines with their origin, points, pen and fill, stamps
// with their place, shape, size and colour. Positions are given in the coordinates of the
// playground transform (world coordinates without one); a line's points and fill polygons in
// the line's own. Numbers are written as held, so equal pictures give equal text.
class DrawingStateDump final {
public:
    // "#rrggbbaa", each channel rounded to 0..255.
    static std::string Colour(engine::Color colour);
    static ConfigDict Point(engine::Vector2 point);
    // A line or a stamp; null for another kind of drawing.
    static ConfigDict Drawing(const DrawningHandlerW4& drawing, bool isTemplate,
                              const engine::Transform* playground);
};

}  // namespace zefo
