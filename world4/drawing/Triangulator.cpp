#include "world4/drawing/Triangulator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace zefo {
namespace {

// Corners whose turn is below this are not strictly convex and never clipped.
constexpr double CONVEX_MIN = std::numeric_limits<float>::denorm_min();
// Bound on the rounding of a cross product, in units of the coordinates' size: points off
// the grid (world positions such as 1.4) make collinear corners come out a little either way.
constexpr double ROUNDING = 64.0 * std::numeric_limits<double>::epsilon();

double Cross(const Point& a, const Point& b, const Point& c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

class EarClipper final {
public:
    explicit EarClipper(std::span<const Point> points) : _points(points) {
        const int n = static_cast<int>(points.size());
        const bool counterClockwise = Triangulator::Area(points) > 0.0;
        _v.resize(points.size());
        for (int i = 0; i < n; ++i) {
            _v[static_cast<std::size_t>(i)] = counterClockwise ? i : n - 1 - i;
        }
        double minX = points[0].X, maxX = points[0].X, minY = points[0].Y, maxY = points[0].Y;
        double magnitude = 0.0;
        for (const Point& p : points) {
            minX = std::min(minX, p.X);
            maxX = std::max(maxX, p.X);
            minY = std::min(minY, p.Y);
            maxY = std::max(maxY, p.Y);
            magnitude = std::max({magnitude, std::abs(p.X), std::abs(p.Y)});
        }
        const double extent = std::max(maxX - minX, maxY - minY);
        _near = ROUNDING * (magnitude + extent);
        _flat = _near * extent;
    }

    std::vector<int> Run() {
        std::vector<int> triangles;
        triangles.reserve(_v.size() * 3);
        int nv = static_cast<int>(_v.size());
        int attempts = 2 * nv;
        int v = nv - 1;
        while (nv > 2) {
            if (attempts <= 0) {
                // A whole round without an ear. Corners of no area block every ear that
                // would contain them; without them, or failing that with points that only
                // touch an ear's corner no longer blocking it, a polygon that touches
                // itself can go on.
                if (RemoveFlatCorner(nv)) {
                    --nv;
                } else if (!_touchingAllowed) {
                    _touchingAllowed = true;
                } else {
                    break;
                }
                attempts = 2 * nv;
                v = std::min(v, nv - 1);
                continue;
            }
            --attempts;
            int u = v < nv ? v : 0;
            v = u + 1 < nv ? u + 1 : 0;
            const int w = v + 1 < nv ? v + 1 : 0;
            if (!IsEar(u, v, w, nv)) {
                continue;
            }
            triangles.push_back(At(u));
            triangles.push_back(At(v));
            triangles.push_back(At(w));
            _v.erase(_v.begin() + v);
            --nv;
            attempts = 2 * nv;
        }
        // Clipped counter-clockwise; listing each triangle backwards makes them clockwise.
        std::reverse(triangles.begin(), triangles.end());
        return triangles;
    }

private:
    int At(int position) const { return _v[static_cast<std::size_t>(position)]; }
    const Point& PointAt(int position) const {
        return _points[static_cast<std::size_t>(At(position))];
    }

    bool IsSamePlace(const Point& a, const Point& b) const {
        return std::abs(a.X - b.X) <= _near && std::abs(a.Y - b.Y) <= _near;
    }

    // p inside the counter-clockwise triangle abc or on its edges, within rounding.
    bool Blocks(const Point& a, const Point& b, const Point& c, const Point& p) const {
        if (_touchingAllowed && (IsSamePlace(p, a) || IsSamePlace(p, b) || IsSamePlace(p, c))) {
            return false;
        }
        return Cross(a, b, p) >= -_flat && Cross(b, c, p) >= -_flat && Cross(c, a, p) >= -_flat;
    }

    bool IsEar(int u, int v, int w, int nv) const {
        const Point& a = PointAt(u);
        const Point& b = PointAt(v);
        const Point& c = PointAt(w);
        const double turn = Cross(a, b, c);
        if (turn < CONVEX_MIN || turn <= _flat) {
            return false;
        }
        const double minX = std::min({a.X, b.X, c.X}) - _near;
        const double maxX = std::max({a.X, b.X, c.X}) + _near;
        const double minY = std::min({a.Y, b.Y, c.Y}) - _near;
        const double maxY = std::max({a.Y, b.Y, c.Y}) + _near;
        for (int p = 0; p < nv; ++p) {
            if (p == u || p == v || p == w) {
                continue;
            }
            const Point& q = PointAt(p);
            if (q.X < minX || q.X > maxX || q.Y < minY || q.Y > maxY) {
                continue;
            }
            if (Blocks(a, b, c, q)) {
                return false;
            }
        }
        return true;
    }

    bool RemoveFlatCorner(int nv) {
        for (int v = 0; v < nv; ++v) {
            const Point& a = PointAt(v == 0 ? nv - 1 : v - 1);
            const Point& c = PointAt(v + 1 == nv ? 0 : v + 1);
            if (std::abs(Cross(a, PointAt(v), c)) <= _flat) {
                _v.erase(_v.begin() + v);
                return true;
            }
        }
        return false;
    }

    std::span<const Point> _points;
    std::vector<int> _v;
    double _near = 0.0;  // coordinates this close are one place
    double _flat = 0.0;  // cross products this small are zero
    bool _touchingAllowed = false;
};

}  // namespace

double Triangulator::Area(std::span<const Point> points) {
    const std::size_t n = points.size();
    double twice = 0.0;
    for (std::size_t q = 0; q < n; ++q) {
        const Point& r = points[q == 0 ? n - 1 : q - 1];
        twice += r.X * points[q].Y - points[q].X * r.Y;
    }
    return twice / 2.0;
}

std::vector<int> Triangulator::Triangulate(std::span<const Point> points) {
    if (points.size() < 3) {
        return {};
    }
    return EarClipper(points).Run();
}

}  // namespace zefo
