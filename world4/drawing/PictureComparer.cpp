/*
 * Reduces two pictures to maps keyed by whole grid coordinates and compares the maps. Reducer
 * snaps points to the lattice, cuts strokes into smallest pieces, samples filled areas and indexes
 * stamps by position; writing to an occupied key replaces the value, so what was drawn last
 * counts. Difference then compares segments, fills and stamps in that order and stops at the first
 * mismatch, and Matches just asks whether that text is empty.
 */
#include "world4/drawing/PictureComparer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <sstream>
#include <tuple>
#include <vector>

#include "world4/drawing/PolygonSplitter.h"

namespace zefo {

namespace {

using Lattice = std::array<std::int64_t, 2>;
using Segment = std::array<std::int64_t, 4>;
using Rgba = std::array<std::int32_t, 4>;

// Fill areas are compared on this many samples per grid step and axis; every vertex is a grid
// point, so edges run through lattice points and the samples, set off by odd amounts, never lie
// on one.
constexpr std::int64_t SAMPLES_PER_STEP = 4;
// The two shifts differ so that samples also miss diagonals: the first sample is (0.1263, 0.1279),
// where equal shifts would put it exactly on the line y = x.
constexpr double SAMPLE_SHIFT_X = 0.0013;
constexpr double SAMPLE_SHIFT_Y = 0.0029;

// Rounding to 0..255 steps hides float noise, so colours that land on the same step compare equal.
// Out-of-range channels are clamped first: 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
Rgba Quantise(const engine::Color& color) {
    const auto channel = [](float value) {
        return static_cast<std::int32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

std::string Text(const Rgba& c) {
    std::ostringstream out;
    out << "rgba(" << c[0] << ',' << c[1] << ',' << c[2] << ',' << c[3] << ')';
    return out.str();
}

std::string Text(const Segment& s) {
    std::ostringstream out;
    out << '(' << s[0] << ',' << s[1] << ")-(" << s[2] << ',' << s[3] << ')';
    return out.str();
}

// Segment and stamp keys are in grid steps, while fill keys are sample indices, SAMPLES_PER_STEP
// to a step. The maps are ordered, so the mismatch reported first does not depend on drawing
// order.
struct Reduced {
    std::map<Segment, std::tuple<Rgba, std::int32_t>> segments;
    std::map<Lattice, Rgba> fill;
    std::map<Lattice, std::tuple<std::int32_t, Rgba, std::int32_t>> stamps;
};

// Keys from two pictures are comparable only if both were reduced with the same origin and step;
// the step must not be zero, as it is a divisor.
class Reducer {
public:
    Reducer(Point origin, double step) : _origin(origin), _step(step) {}

    // Snaps to the nearest grid point, so small inaccuracies vanish: with origin 10 and step 50, X
    // = 112 gives 2.04 and becomes 2.
    Lattice ToLattice(const Point& p) const {
        return {std::llround((p.X - _origin.X) / _step), std::llround((p.Y - _origin.Y) / _step)};
    }

    Reduced Reduce(const Picture& picture) const {
        Reduced reduced;
        std::vector<std::tuple<std::vector<Polygon>, Rgba>> fills;
        for (const PictureLine& line : picture.lines) {
            AddSegments(line, reduced);
            if (line.filled) {
                fills.emplace_back(FillPolygons(line), Quantise(line.fillColor));
            }
        }
        // Fills go in line order, which is what lets a later one win. They never hide segments,
        // because the two are kept in separate maps.
        AddFill(fills, reduced);
        for (const PictureStamp& stamp : picture.stamps) {
            // One stamp is kept per grid point, the last one placed there.
            reduced.stamps[ToLattice(stamp.position)] = {stamp.number, Quantise(stamp.color),
                                                          stamp.width};
        }
        return reduced;
    }

private:
    // A run between two points becomes its unit pieces (lattice steps along its direction), so
    // a long stroke and the same stroke in pieces agree; an oblique run between pins is cut
    // the same way at the lattice points it passes.
    void AddSegments(const PictureLine& line, Reduced& reduced) const {
        const auto style = std::make_tuple(Quantise(line.color), line.width);
        for (std::size_t k = 1; k < line.points.size(); ++k) {
            const Lattice a = ToLattice(line.points[k - 1]);
            const Lattice b = ToLattice(line.points[k]);
            const std::int64_t dx = b[0] - a[0];
            const std::int64_t dy = b[1] - a[1];
            // The gcd is the number of lattice steps on the run: (0,0) to (4,2) gives 2 pieces of
            // (2,1), and (0,0) to (0,-3) gives 3 pieces of (0,-1). It is never negative, so the
            // divisions below keep the direction's sign.
            const std::int64_t pieces = std::gcd(dx, dy);
            // Both ends snapped to the same grid point; skipping it also avoids dividing by zero.
            if (pieces == 0) {
                continue;
            }
            for (std::int64_t n = 0; n < pieces; ++n) {
                Lattice from{a[0] + dx / pieces * n, a[1] + dy / pieces * n};
                Lattice to{from[0] + dx / pieces, from[1] + dy / pieces};
                // The smaller end goes first, so a stroke drawn from (3,0) to (2,0) gets the same
                // key as one drawn from (2,0) to (3,0).
                if (to < from) {
                    std::swap(from, to);
                }
                reduced.segments[{from[0], from[1], to[0], to[1]}] = style;
            }
        }
    }

    // Works in grid steps, where snapped coordinates are whole numbers and the exact == on points
    // is reliable. The line need not return to its start, since the outline is taken as closed
    // anyway.
    std::vector<Polygon> FillPolygons(const PictureLine& line) const {
        std::vector<Point> outline;
        for (const Point& p : line.points) {
            const Lattice l = ToLattice(p);
            const Point q{static_cast<double>(l[0]), static_cast<double>(l[1])};
            if (outline.empty() || !(outline.back() == q)) {
                outline.push_back(q);
            }
        }
        // One pop is enough: neighbouring repeats are already gone, so the new last point differs
        // from the first. The size check keeps a single point from being taken for its own closing
        // point.
        if (outline.size() > 1 && outline.front() == outline.back()) {
            outline.pop_back();
        }
        // Fewer than three points enclose no area, so such a line adds no fill even when marked as
        // filled.
        if (outline.size() < 3) {
            return {};
        }
        return PolygonSplitter().splitToPolygons(outline);
    }

    // Counts the edges crossed by a ray towards larger x; an odd count means inside. In a square
    // from 0 to 2, the ray from (1,1) crosses only the right edge, so the point is inside. Index j
    // trails i and starts at the last vertex, which covers the closing edge.
    static bool Inside(const Polygon& polygon, double x, double y) {
        bool inside = false;
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const Point& a = polygon[i];
            const Point& b = polygon[j];
            // The first test drops horizontal edges, so the division never sees b.Y equal to a.Y.
            // Treating a vertex level with y as below it keeps a shared vertex from being counted
            // twice.
            if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X) {
                inside = !inside;
            }
        }
        return inside;
    }

    // Tests the samples in each polygon's bounding box and stores the colour of those inside; a
    // later colour replaces the earlier one without blending. The polygons must not be empty,
    // because the box starts from front().
    static void AddFill(const std::vector<std::tuple<std::vector<Polygon>, Rgba>>& fills,
                        Reduced& reduced) {
        for (const auto& [polygons, color] : fills) {
            for (const Polygon& polygon : polygons) {
                double minX = polygon.front().X, maxX = minX, minY = polygon.front().Y, maxY = minY;
                for (const Point& p : polygon) {
                    minX = std::min(minX, p.X);
                    maxX = std::max(maxX, p.X);
                    minY = std::min(minY, p.Y);
                    maxY = std::max(maxY, p.Y);
                }
                // The box is widened to whole grid steps and then turned into sample indices: a
                // unit square from 0 to 1 gets i = 0..3 on each axis, 16 samples in all.
                for (auto i = static_cast<std::int64_t>(std::floor(minX)) * SAMPLES_PER_STEP;
                     i < static_cast<std::int64_t>(std::ceil(maxX)) * SAMPLES_PER_STEP; ++i) {
                    for (auto j = static_cast<std::int64_t>(std::floor(minY)) * SAMPLES_PER_STEP;
                         j < static_cast<std::int64_t>(std::ceil(maxY)) * SAMPLES_PER_STEP; ++j) {
                        const double x = (static_cast<double>(i) + 0.5) / SAMPLES_PER_STEP +
                                         SAMPLE_SHIFT_X;
                        const double y = (static_cast<double>(j) + 0.5) / SAMPLES_PER_STEP +
                                         SAMPLE_SHIFT_Y;
                        if (Inside(polygon, x, y)) {
                            // A later fill lies on top of an earlier one.
                            reduced.fill[{i, j}] = color;
                        }
                    }
                }
            }
        }
    }

    Point _origin;
    double _step;
};

// Returns the first mismatch as text, or an empty string when the maps are equal. The text always
// carries a word such as "missing", so a mismatch can never look like a match.
template <class Map, class Describe>
std::string CompareMaps(const Map& drawn, const Map& target, const char* what,
                        Describe describe) {
    for (const auto& [key, value] : target) {
        const auto found = drawn.find(key);
        if (found == drawn.end()) {
            return std::string(what) + " missing at " + describe(key, value);
        }
        if (found->second != value) {
            return std::string(what) + " differs at " + describe(key, value) + ": drawn " +
                   describe(key, found->second);
        }
    }
    // Values at shared keys were compared above, so only keys absent from the target are left to
    // find.
    for (const auto& [key, value] : drawn) {
        if (!target.contains(key)) {
            return std::string(what) + " extra at " + describe(key, value);
        }
    }
    return {};
}

}  // namespace

bool PictureComparer::Matches(const Picture& drawn, const Picture& target) const {
    return Difference(drawn, target).empty();
}

std::string PictureComparer::Difference(const Picture& drawn, const Picture& target) const {
    // One reducer serves both pictures, which puts their keys on the same lattice.
    const Reducer reducer(_origin, _step);
    const Reduced a = reducer.Reduce(drawn);
    const Reduced b = reducer.Reduce(target);
    std::string difference = CompareMaps(
        a.segments, b.segments, "segment", [](const Segment& s, const auto& style) {
            return Text(s) + " " + Text(std::get<0>(style)) + " width " +
                   std::to_string(std::get<1>(style));
        });
    if (difference.empty()) {
        // The sample index is turned back into grid steps for the message, without the half-sample
        // offset and shift: index 5 is shown as 1.25.
        difference = CompareMaps(a.fill, b.fill, "fill", [](const Lattice& l, const Rgba& c) {
            return "(" + std::to_string(static_cast<double>(l[0]) / SAMPLES_PER_STEP) + "," +
                   std::to_string(static_cast<double>(l[1]) / SAMPLES_PER_STEP) + ") " + Text(c);
        });
    }
    if (difference.empty()) {
        difference = CompareMaps(a.stamps, b.stamps, "stamp", [](const Lattice& l, const auto& s) {
            return "(" + std::to_string(l[0]) + "," + std::to_string(l[1]) + ") number " +
                   std::to_string(std::get<0>(s)) + " " + Text(std::get<1>(s)) + " width " +
                   std::to_string(std::get<2>(s));
        });
    }
    return difference;
}

}  // namespace zefo
