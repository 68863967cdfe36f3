#pragma once

#include <string>

#include "world4/drawing/Picture.h"
#include "world4/drawing/Point.h"

namespace zefo {

// Whether a child's drawing copies a template. Lines count as the set of unit segments between
// grid points, each with the colour and width on top, so direction, order, start point and how
// a line is split into pieces do not matter; fills count as the area they cover and its colour;
// stamps by number, point, colour and size. Nothing may be missing and nothing extra.
class PictureComparer final {
public:
    // `origin` is any grid point and `step` the distance between neighbouring points.
    PictureComparer(Point origin, double step) : _origin(origin), _step(step) {}

    bool Matches(const Picture& drawn, const Picture& target) const;
    // Empty when the pictures match; otherwise the first difference, for logs and tests.
    std::string Difference(const Picture& drawn, const Picture& target) const;

private:
    Point _origin;
    double _step;
};

}  // namespace zefo
