#include "world4/drawing/LineIntersection.h"

#include <cmath>

#include "framework/GameException.h"
#include "world4/drawing/DoubleExtensions.h"

namespace zefo {
namespace {

// Directions closer than this (as the sine of their angle) are taken as parallel; the
// crossing of such lines is too ill-conditioned to compute.
constexpr double PARALLEL_SINE = 1e-12;

bool IsGreater(const Point& a, const Point& b) {
    return a.X > b.X || (a.X == b.X && a.Y > b.Y);
}

bool IsBetween(double value, double a, double b, double tolerance) {
    return (DoubleExtensions::IsLessThanOrEqual(a, value, tolerance) &&
            DoubleExtensions::IsLessThanOrEqual(value, b, tolerance)) ||
           (DoubleExtensions::IsLessThanOrEqual(b, value, tolerance) &&
            DoubleExtensions::IsLessThanOrEqual(value, a, tolerance));
}

}  // namespace

std::optional<Point> LineIntersection::Find(const Line& lineA, const Line& lineB, int precision) {
    return FindIntersection(lineA, lineB, std::pow(10.0, -precision));
}

std::optional<Point> LineIntersection::FindIntersection(const Line& lineA, const Line& lineB,
                                                        double tolerance) {
    if (&lineA == &lineB) {
        throw GameException("Both lines are the same.");
    }
    const Line& h = IsGreater(lineA.Left(), lineB.Left()) ? lineA : lineB;
    const Line& g = &h == &lineA ? lineB : lineA;

    const double gLength = g.Length();
    const double hLength = h.Length();
    if (gLength == 0.0 || hLength == 0.0) {
        // A segment of no length is a point, which meets the other segment where it lies on it.
        const Line& point = gLength == 0.0 ? g : h;
        const Line& other = gLength == 0.0 ? h : g;
        const Point& p = point.Left();
        const bool meets = other.Length() == 0.0 ? IsInsideLine(other, p, tolerance)
                                                 : IsInsideLine(other, p, tolerance) &&
                                                       IsPointInsideLine(other, p, tolerance);
        return meets ? std::optional<Point>(p) : std::nullopt;
    }

    const double gx = g.Right().X - g.Left().X;
    const double gy = g.Right().Y - g.Left().Y;
    const double hx = h.Right().X - h.Left().X;
    const double hy = h.Right().Y - h.Left().Y;
    const double denominator = gx * hy - gy * hx;
    if (std::abs(denominator) <= PARALLEL_SINE * gLength * hLength) {
        // Both Lefts are ordered along the common line, so an overlap starts at h's Left.
        if (IsPointInsideLine(g, h.Left(), tolerance) && IsInsideLine(g, h.Left(), tolerance)) {
            return h.Left();
        }
        return std::nullopt;
    }

    const double s =
        ((h.Left().X - g.Left().X) * hy - (h.Left().Y - g.Left().Y) * hx) / denominator;
    Point p{g.Left().X + s * gx, g.Left().Y + s * gy};
    // Axis-parallel segments give their fixed coordinate exactly, so grid crossings stay on
    // the grid.
    if (gx == 0.0) {
        p.X = g.Left().X;
    } else if (hx == 0.0) {
        p.X = h.Left().X;
    }
    if (gy == 0.0) {
        p.Y = g.Left().Y;
    } else if (hy == 0.0) {
        p.Y = h.Left().Y;
    }
    if (IsInsideLine(g, p, tolerance) && IsInsideLine(h, p, tolerance)) {
        return p;
    }
    return std::nullopt;
}

bool LineIntersection::IsInsideLine(const Line& line, const Point& p, double tolerance) {
    return IsBetween(p.X, line.Left().X, line.Right().X, tolerance) &&
           IsBetween(p.Y, line.Left().Y, line.Right().Y, tolerance);
}

bool LineIntersection::IsPointInsideLine(const Line& line, const Point& p, double tolerance) {
    const Point& l = line.Left();
    const Point& r = line.Right();
    const double length = line.Length();
    if (length == 0.0) {
        return false;
    }
    const double cross = (l.Y - p.Y) * (r.X - l.X) - (l.X - p.X) * (r.Y - l.Y);
    return std::abs(cross) / length < tolerance;
}

}  // namespace zefo
