/*
 * Measures and checks polygons for the geometry tests by means that do not depend on the code
 * under test. Areas come from vertical slabs: edges give the slab bounds, crossings at each slab's
 * middle give the covered length, and width times length is summed. Simplicity is decided by
 * comparing points, corners and pairs of edges, and the tiling check combines signed triangle
 * areas with union areas. Outlines are closed implicitly, the last point joining the first, so
 * callers do not repeat the start.
 */
#include "GeometryTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <sstream>
#include <utility>

#include <gtest/gtest.h>

#include "world4/drawing/Triangulator.h"

namespace zefo {

// GoogleTest finds this by argument-dependent lookup, so it has to live in the namespace of Point
// for failures to show coordinates.
void PrintTo(const Point& p, std::ostream* os) {
    *os << "(" << p.X << ", " << p.Y << ")";
}

namespace geometry_test {
namespace {

struct Edge {
    Point a;
    Point b;
};

// The modulo adds the closing edge: three points give edges 0-1, 1-2 and 2-0. Edges of all
// polygons share one list, so crossings between different polygons are found too.
std::vector<Edge> EdgesOf(const std::vector<Polygon>& polygons) {
    std::vector<Edge> edges;
    for (const Polygon& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            edges.push_back({polygon[i], polygon[(i + 1) % polygon.size()]});
        }
    }
    return edges;
}

// The x positions between which no vertex and no crossing of edges lies, so the covered
// length of a vertical line changes linearly and its value in the middle gives the area.
std::vector<double> SlabBounds(const std::vector<Edge>& edges) {
    std::vector<double> xs;
    for (const Edge& e : edges) {
        // The start is enough, because each edge's end is the start of the next edge in its
        // polygon.
        xs.push_back(e.a.X);
    }
    for (std::size_t i = 0; i < edges.size(); ++i) {
        for (std::size_t j = i + 1; j < edges.size(); ++j) {
            const Point d1{edges[i].b.X - edges[i].a.X, edges[i].b.Y - edges[i].a.Y};
            const Point d2{edges[j].b.X - edges[j].a.X, edges[j].b.Y - edges[j].a.Y};
            const double denominator = d1.X * d2.Y - d1.Y * d2.X;
            // Parallel edges have no single crossing, and where they overlap, the overlap begins
            // and ends at vertices already in the list.
            if (denominator == 0.0) {
                continue;
            }
            const Point w{edges[j].a.X - edges[i].a.X, edges[j].a.Y - edges[i].a.Y};
            // Solves a_i + s * d1 = a_j + t * d2. For (0, 0)-(2, 2) and (0, 2)-(2, 0) the
            // denominator is -8 and w is (0, 2), so s = t = 0.5 and the bound is x = 1.
            const double s = (w.X * d2.Y - w.Y * d2.X) / denominator;
            const double t = (w.X * d1.Y - w.Y * d1.X) / denominator;
            // Strict limits suffice, as a meeting at an end point is at a vertex whose x is
            // already recorded.
            if (s > 0.0 && s < 1.0 && t > 0.0 && t < 1.0) {
                xs.push_back(edges[i].a.X + s * d1.X);
            }
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

// Where an edge passes a vertical line; direction is 1 for an edge running right and -1 for one
// running left.
struct Crossing {
    double y;
    int direction;
};

std::vector<Crossing> CrossingsAt(const Polygon& polygon, double x) {
    std::vector<Crossing> crossings;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        // The half-open test skips vertical edges, which keeps the division below from dividing by
        // zero. A closed outline goes right as often as left, so the number of crossings is even.
        if ((a.X < x) != (b.X < x)) {
            crossings.push_back({a.Y + (x - a.X) * (b.Y - a.Y) / (b.X - a.X), b.X > a.X ? 1 : -1});
        }
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& l, const Crossing& r) { return l.y < r.y; });
    return crossings;
}

// Positive when a, b, c turn counter-clockwise: (0, 0), (2, 0), (0, 2) gives 2, and the reverse
// order gives -2.
double SignedArea(const Point& a, const Point& b, const Point& c) {
    return ((b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X)) / 2.0;
}

int Sign(double value, double epsilon) {
    return value > epsilon ? 1 : value < -epsilon ? -1 : 0;
}

// Whether two segments share any point, with collinearity decided within epsilon.
bool SegmentsMeet(const Point& a, const Point& b, const Point& c, const Point& d) {
    // The signed areas grow with the square of the coordinates, hence the squared scale below; the
    // floor of 1 keeps the epsilon from vanishing near the origin.
    const double scale =
        std::max({std::abs(a.X), std::abs(a.Y), std::abs(b.X), std::abs(b.Y), std::abs(c.X),
                  std::abs(c.Y), std::abs(d.X), std::abs(d.Y), 1.0});
    const double epsilon = 1e-9 * scale * scale;
    const int d1 = Sign(SignedArea(c, d, a), epsilon);
    const int d2 = Sign(SignedArea(c, d, b), epsilon);
    const int d3 = Sign(SignedArea(a, b, c), epsilon);
    const int d4 = Sign(SignedArea(a, b, d), epsilon);
    // Each segment has its ends strictly on opposite sides of the other, which is a proper
    // crossing. Touching and collinear cases have a zero sign and fall through.
    if (d1 * d2 < 0 && d3 * d4 < 0) {
        return true;
    }
    // A bounding box test, which decides whether r lies on segment pq only once r is known to be
    // collinear with it.
    const auto within = [](const Point& p, const Point& q, const Point& r) {
        return std::min(p.X, q.X) <= r.X && r.X <= std::max(p.X, q.X) &&
               std::min(p.Y, q.Y) <= r.Y && r.Y <= std::max(p.Y, q.Y);
    };
    return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) ||
           (d3 == 0 && within(a, b, c)) || (d4 == 0 && within(a, b, d));
}

}  // namespace

double UnionArea(const std::vector<Polygon>& polygons) {
    const std::vector<double> xs = SlabBounds(EdgesOf(polygons));
    double area = 0.0;
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
        const double x = (xs[k] + xs[k + 1]) / 2.0;
        std::vector<std::pair<double, double>> spans;
        for (const Polygon& polygon : polygons) {
            const std::vector<Crossing> crossings = CrossingsAt(polygon, x);
            // Even-odd reading: crossings taken in pairs enclose the inside of this polygon.
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                spans.emplace_back(crossings[i].y, crossings[i + 1].y);
            }
        }
        std::sort(spans.begin(), spans.end());
        double length = 0.0;
        double reach = -INFINITY;
        for (const auto& [low, high] : spans) {
            // Counts only what rises above the height already covered. Spans (0, 2) and (1, 3) add
            // 2 and then 3 - 2 = 1, so the union is 3 long; sorting by the low end makes this
            // single pass enough.
            const double from = std::max(low, reach);
            if (high > from) {
                length += high - from;
            }
            reach = std::max(reach, high);
        }
        area += (xs[k + 1] - xs[k]) * length;
    }
    return area;
}

double NonZeroArea(const std::vector<Point>& outline) {
    const std::vector<double> xs = SlabBounds(EdgesOf({outline}));
    double area = 0.0;
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
        const std::vector<Crossing> crossings = CrossingsAt(outline, (xs[k] + xs[k + 1]) / 2.0);
        double length = 0.0;
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            // Going upwards, the winding changes at each crossing and holds until the next one. A
            // counter-clockwise square walked twice gives windings 1, 2, 1 and is counted once,
            // while an even-odd reading would give it no area. Equal heights may sort either way,
            // since the gap between them is zero.
            winding += crossings[i].direction;
            if (winding != 0) {
                length += crossings[i + 1].y - crossings[i].y;
            }
        }
        area += (xs[k + 1] - xs[k]) * length;
    }
    return area;
}

int WindingNumber(const std::vector<Point>& outline, const Point& p) {
    int winding = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point& a = outline[i];
        const Point& b = outline[(i + 1) % outline.size()];
        // Casts a ray to the right of p. The half-open test counts a vertex at the ray's height
        // once where the outline passes through it, and skips horizontal edges, so the division is
        // defined.
        if ((a.Y <= p.Y) != (b.Y <= p.Y)) {
            const double x = a.X + (p.Y - a.Y) * (b.X - a.X) / (b.Y - a.Y);
            if (x > p.X) {
                winding += b.Y > a.Y ? 1 : -1;
            }
        }
    }
    return winding;
}

std::string SimplicityFault(const Polygon& polygon) {
    const std::size_t n = polygon.size();
    if (n < 3) {
        return "fewer than 3 points";
    }
    // Repeats are ruled out first, so the edges used below have a length.
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (polygon[i] == polygon[j]) {
                return "point " + std::to_string(i) + " repeats at " + std::to_string(j);
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = polygon[(i + n - 1) % n];
        const Point& b = polygon[i];
        const Point& c = polygon[(i + 1) % n];
        const double turn = SignedArea(a, b, c);
        // Comparing with the product of both edge lengths makes this a test of the angle, whatever
        // the size of the polygon. It catches straight corners and ones that fold back.
        const double scale = std::hypot(b.X - a.X, b.Y - a.Y) * std::hypot(c.X - b.X, c.Y - b.Y);
        if (std::abs(turn) <= 1e-9 * scale) {
            return "corner " + std::to_string(i) + " does not turn";
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            // The first and last edges are neighbours through the closing corner. Neighbours
            // always share a point, and the corner check above has already handled their overlap.
            if (i == 0 && j == n - 1) {
                continue;
            }
            if (SegmentsMeet(polygon[i], polygon[(i + 1) % n], polygon[j], polygon[(j + 1) % n])) {
                return "edges " + std::to_string(i) + " and " + std::to_string(j) + " meet";
            }
        }
    }
    return {};
}

bool IsSameCycle(const Polygon& a, const Polygon& b) {
    if (a.size() != b.size()) {
        return false;
    }
    if (a.empty()) {
        return true;
    }
    // Tries each starting point in b: for a = P, Q, R and b = R, P, Q, shift 1 matches. The
    // direction is never reversed, so the same points in opposite order are different.
    for (std::size_t shift = 0; shift < a.size(); ++shift) {
        bool same = true;
        for (std::size_t i = 0; i < a.size() && same; ++i) {
            same = a[i] == b[(i + shift) % b.size()];
        }
        if (same) {
            return true;
        }
    }
    return false;
}

// No single sum proves a tiling. One half of a 2 by 2 square listed twice adds up to the full 4
// but covers only 2, so the sum, the union of the triangles and their union with the polygon are
// all compared.
void ExpectTilesExactly(const Polygon& polygon, const std::vector<int>& triangles) {
    ASSERT_EQ(triangles.size() % 3, 0u);
    const double expected = std::abs(Triangulator::Area(polygon));
    const double tolerance = 1e-9 * std::max(1.0, expected);
    // The last corners can be collinear up to rounding; such slivers may lean either way.
    const double negligible = 1e-12 * std::max(1.0, expected);
    std::vector<Polygon> pieces;
    double sum = 0.0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        Polygon triangle;
        for (std::size_t k = 0; k < 3; ++k) {
            const int index = triangles[i + k];
            ASSERT_GE(index, 0);
            ASSERT_LT(static_cast<std::size_t>(index), polygon.size());
            triangle.push_back(polygon[static_cast<std::size_t>(index)]);
        }
        const double area = Triangulator::Area(triangle);
        EXPECT_LT(area, negligible) << "triangle " << i / 3 << " is not clockwise";
        // Clockwise areas are negative, so subtracting builds a positive total.
        sum -= area;
        pieces.push_back(std::move(triangle));
    }
    EXPECT_NEAR(sum, expected, tolerance) << "triangle areas do not add up to the polygon";
    EXPECT_NEAR(UnionArea(pieces), expected, tolerance) << "triangles overlap";
    // Adding the polygon can leave the union at the expected area only if the triangles do not
    // reach beyond it.
    pieces.push_back(polygon);
    EXPECT_NEAR(UnionArea(pieces), expected, tolerance) << "triangles reach outside";
}

std::vector<Point> ShuffledGridWalk(unsigned seed, int steps) {
    static constexpr int DX[] = {1, -1, 0, 0};
    static constexpr int DY[] = {0, 0, 1, -1};
    std::vector<int> directions;
    for (int i = 0; i < steps; ++i) {
        // Each direction comes up equally often only when steps is a multiple of 4; otherwise the
        // walk does not end where it began.
        directions.push_back(i % 4);
    }
    // Our own shuffle, so every standard library walks the same outlines.
    std::mt19937 random(seed);
    // A Fisher-Yates shuffle fed straight from the generator, whose sequence the standard fixes,
    // unlike the result of std::shuffle.
    for (std::size_t i = directions.size(); i > 1; --i) {
        std::swap(directions[i - 1], directions[random() % i]);
    }
    std::vector<Point> outline;
    Point at{0.0, 0.0};
    for (const int d : directions) {
        // Stored before moving, so the final return to (0, 0) is not repeated in the outline.
        outline.push_back(at);
        at = {at.X + DX[d], at.Y + DY[d]};
    }
    return outline;
}

}  // namespace geometry_test
}  // namespace zefo
