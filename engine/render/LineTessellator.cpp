/*
 * Builds the triangles of a polyline whose width and colour vary along it. TessellateLine() drops
 * repeated points, measures directions and running distances, and gives each segment four corners
 * as if it stood alone. The joint pass then moves some of those corners and fills the bends; the
 * segment bodies must come after it, as they use the moved corners. Open lines with cap vertices
 * finally get a half disc at each end. Builder derives colour, width and u from the distance along
 * the line.
 */
#include "engine/render/LineTessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {

constexpr float SAME_POINT = 1e-6f;
// Compared with the cross product of two unit directions, which is the sine of the turn, so it
// stands for about 0.006 degrees.
constexpr float STRAIGHT = 1e-4f;
// Beyond this ratio of miter length to half width a sharp corner is cut flat, as long spikes
// at very acute angles would reach far past the line.
constexpr float MITER_LIMIT = 4.0f;

// Turns d a quarter counterclockwise, to the left of travel with y up: (1, 0) gives (0, 1).
Vector2 Normal(Vector2 d) {
    return {-d.y, d.x};
}
Vector2 Normalized(Vector2 v) {
    const float len = v.Magnitude();
    return len > 0.0f ? v / len : Vector2{};
}
// Positive when b points to the left of a, negative when to the right.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// A point across the line with its attributes; `side` is 0 (left), 1 (right) or 0.5 (centre).
struct Corner {
    Vector2 position;
    float side = 0.0f;
};

class Builder {
public:
    // Style and geometry are held by reference, so both must outlive the builder.
    Builder(const LineStyle& style, Geometry& out, float total) : _style(style), _out(out) {
        _total = total;
        // One repeat is as long as the mean width: 1 and 3 give 2. The lower bound keeps the
        // divisions by _tile finite when both widths are 0.
        _tile = std::max((style.startWidth + style.endWidth) * 0.5f, 1e-4f);
    }

    Color ColorAt(float s) const {
        return Color::Lerp(_style.startColor, _style.endColor, _total > 0.0f ? s / _total : 0.0f);
    }
    float HalfWidthAt(float s) const {
        const float t = _total > 0.0f ? s / _total : 0.0f;
        return std::max(0.0f, _style.startWidth + (_style.endWidth - _style.startWidth) * t) * 0.5f;
    }

    // u of a point that is not inside a cut piece (joints and caps).
    float JointU(float s) const {
        if (_style.textureMode == LineTextureMode::Stretch) {
            return _total > 0.0f ? s / _total : 0.0f;
        }
        const float u = s / _tile;
        // Keeps the fraction of the current repeat: s = 2.5 with a repeat of 1 gives 0.5, and an
        // exact multiple gives 0, not 1.
        return u - std::floor(u);
    }

    int Vertex(Vector2 p, float s, float side, float u) {
        return _out.AddVertex(p, ColorAt(s), {u, side});
    }

    // The body of one segment between distances sa and sb, cut at every repeat in tile mode.
    void Segment(Corner startLeft, Corner startRight, Corner endLeft, Corner endRight, float sa,
                 float sb) {
        std::vector<float> cuts{sa};
        if (_style.textureMode == LineTextureMode::Tile) {
            // With a repeat of 1, a segment from 0.5 to 2.2 is cut at 1 and 2, giving u ranges
            // 0.5..1, 0..1 and 0..0.2.
            for (float k = std::floor(sa / _tile) + 1.0f; k * _tile < sb; k += 1.0f) {
                // Rounding can put the first multiple at or before sa, which would make an empty
                // or backward piece.
                if (k * _tile > sa) {
                    cuts.push_back(k * _tile);
                }
            }
        }
        cuts.push_back(sb);
        const float length = sb - sa;
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const float s0 = cuts[i];
            const float s1 = cuts[i + 1];
            const float f0 = length > 0.0f ? (s0 - sa) / length : 0.0f;
            const float f1 = length > 0.0f ? (s1 - sa) / length : 1.0f;
            float u0;
            float u1;
            if (_style.textureMode == LineTextureMode::Stretch) {
                u0 = _total > 0.0f ? s0 / _total : 0.0f;
                u1 = _total > 0.0f ? s1 / _total : 1.0f;
            } else {
                // A cut at k * _tile may divide back to just under k; the small addition keeps it
                // in repeat k, so the piece starts at u = 0 rather than near 1. The clamps absorb
                // what error remains.
                const float base = std::floor(s0 / _tile + 1e-4f);
                u0 = std::clamp(s0 / _tile - base, 0.0f, 1.0f);
                u1 = std::clamp(s1 / _tile - base, 0.0f, 1.0f);
            }
            const Vector2 l0 = Vector2::Lerp(startLeft.position, endLeft.position, f0);
            const Vector2 r0 = Vector2::Lerp(startRight.position, endRight.position, f0);
            const Vector2 l1 = Vector2::Lerp(startLeft.position, endLeft.position, f1);
            const Vector2 r1 = Vector2::Lerp(startRight.position, endRight.position, f1);
            const int a = Vertex(l0, s0, 0.0f, u0);
            const int b = Vertex(r0, s0, 1.0f, u0);
            const int c = Vertex(r1, s1, 1.0f, u1);
            const int d = Vertex(l1, s1, 0.0f, u1);
            _out.AddTriangle(a, b, c);
            _out.AddTriangle(a, c, d);
        }
    }

    // A fan around `centre` from angle a0 sweeping by `sweep`, with `inner` extra vertices.
    // The rim runs across the line from sideFrom to sideTo (v of the texture).
    void Fan(Vector2 centre, float radius, float a0, float sweep, int inner, float s, float u,
             float sideFrom, float sideTo) {
        const int c = Vertex(centre, s, 0.5f, u);
        int previous =
            Vertex(centre + Vector2{std::cos(a0), std::sin(a0)} * radius, s, sideFrom, u);
        // Inner vertices split the sweep into one more step than their count: 12 on a half circle
        // give 13 wedges of about 13.8 degrees.
        const int steps = inner + 1;
        for (int k = 1; k <= steps; ++k) {
            const float f = static_cast<float>(k) / static_cast<float>(steps);
            // A negative sweep, used at right turns, runs clockwise and winds its triangles that
            // way, so culling clockwise faces would lose them.
            const float a = a0 + sweep * f;
            const int next = Vertex(centre + Vector2{std::cos(a), std::sin(a)} * radius, s,
                                    sideFrom + (sideTo - sideFrom) * f, u);
            _out.AddTriangle(c, previous, next);
            previous = next;
        }
    }

    void Triangle(Vector2 a, float sideA, Vector2 b, float sideB, Vector2 c, float sideC, float s) {
        const float u = JointU(s);
        _out.AddTriangle(Vertex(a, s, sideA, u), Vertex(b, s, sideB, u), Vertex(c, s, sideC, u));
    }

private:
    const LineStyle& _style;
    Geometry& _out;
    float _total = 0.0f;
    float _tile = 1.0f;
};

float Angle(Vector2 v) {
    return std::atan2(v.y, v.x);
}

}  // namespace

Geometry TessellateLine(std::span<const Vector2> points, const LineStyle& style) {
    Geometry out;
    TessellateLine(points, style, out);
    return out;
}

void TessellateLine(std::span<const Vector2> input, const LineStyle& style, Geometry& out) {
    out.Clear();
    std::vector<Vector2> points;
    points.reserve(input.size());
    for (const Vector2& p : input) {
        // Compares with the last point kept, so neighbours stay more than SAME_POINT apart and the
        // division by len[i] below does not meet a zero length.
        if (points.empty() || Vector2::Distance(points.back(), p) > SAME_POINT) {
            points.push_back(p);
        }
    }
    bool loop = style.loop;
    // A loop given with its first point repeated at the end would get a closing segment of almost
    // no length, so the repeat is dropped.
    if (loop && points.size() > 2 &&
        Vector2::Distance(points.front(), points.back()) <= SAME_POINT) {
        points.pop_back();
    }
    if (points.size() < 2) {
        return;
    }
    // Two points cannot enclose anything: A, B, A as a loop is reduced to A, B above and drawn as
    // one open segment.
    if (points.size() < 3) {
        loop = false;
    }

    const std::size_t n = points.size();
    const std::size_t segments = loop ? n : n - 1;
    std::vector<Vector2> dir(segments);
    std::vector<float> len(segments);
    // dist[i] is the distance at the start of segment i, and the extra last entry is the total,
    // including the closing segment of a loop.
    std::vector<float> dist(segments + 1, 0.0f);
    for (std::size_t i = 0; i < segments; ++i) {
        const Vector2 delta = points[(i + 1) % n] - points[i];
        len[i] = delta.Magnitude();
        dir[i] = delta / len[i];
        dist[i + 1] = dist[i] + len[i];
    }
    Builder builder(style, out, dist[segments]);

    // Where each segment starts and ends across the line; joints fill what lies between.
    std::vector<Corner> startLeft(segments), startRight(segments), endLeft(segments),
        endRight(segments);
    for (std::size_t i = 0; i < segments; ++i) {
        const Vector2 nrm = Normal(dir[i]);
        const float h0 = builder.HalfWidthAt(dist[i]);
        const float h1 = builder.HalfWidthAt(dist[i + 1]);
        startLeft[i] = {points[i] + nrm * h0, 0.0f};
        startRight[i] = {points[i] - nrm * h0, 1.0f};
        endLeft[i] = {points[(i + 1) % n] + nrm * h1, 0.0f};
        endRight[i] = {points[(i + 1) % n] - nrm * h1, 1.0f};
    }

    const std::size_t firstJoint = loop ? 0 : 1;
    const std::size_t lastJoint = loop ? n : n - 1;  // exclusive
    for (std::size_t j = firstJoint; j < lastJoint; ++j) {
        // For a loop's first point this wraps round to the closing segment; elsewhere it is simply
        // j - 1.
        const std::size_t in = (j + segments - 1) % segments;
        const std::size_t outSeg = j % segments;
        const Vector2 p = points[j];
        // The distance of the joint: for the loop's first point, the end of the loop.
        const float s = (j == 0) ? dist[segments] : dist[j];
        const float h = builder.HalfWidthAt(s);
        const Vector2 d0 = dir[in];
        const Vector2 d1 = dir[outSeg];
        const Vector2 n0 = Normal(d0);
        const Vector2 n1 = Normal(d1);
        const float cross = Cross(d0, d1);
        const float dot = Vector2::Dot(d0, d1);
        // A full reversal also has a cross product near 0; the dot test leaves it to the bend code
        // below. Nearly straight joints just share their corners and need no extra triangles.
        if (std::fabs(cross) < STRAIGHT && dot > 0.0f) {
            const Vector2 m = Normalized(n0 + n1);
            endLeft[in].position = startLeft[outSeg].position = p + m * h;
            endRight[in].position = startRight[outSeg].position = p - m * h;
            continue;
        }
        const float side = cross >= 0.0f ? 1.0f : -1.0f;  // +1: turning left, inner side left
        const float theta = std::atan2(std::fabs(cross), dot);
        // How far the inner corner lies back along each segment. With h = 0.5 and a 90 degree turn
        // it is 0.5, so both segments must be at least 1 long to pass the test below. Towards a
        // reversal the tangent grows without bound, hence the limit on theta as well.
        const float back = h * std::tan(theta * 0.5f);
        const Vector2 outer0 = p - n0 * (side * h);
        const Vector2 outer1 = p - n1 * (side * h);
        const float outerSide = side > 0.0f ? 1.0f : 0.0f;
        const float innerSide = 1.0f - outerSide;
        // The inner edges meet at one point when both segments are long enough to hold it;
        // otherwise the ends overlap on the inner side.
        if (theta < 0.97f * std::numbers::pi_v<float> &&
            back <= 0.5f * std::min(len[in], len[outSeg])) {
            const Vector2 inner = p + n0 * (side * h) - d0 * back;
            Corner& inEnd = side > 0.0f ? endLeft[in] : endRight[in];
            Corner& outStart = side > 0.0f ? startLeft[outSeg] : startRight[outSeg];
            inEnd.position = inner;
            outStart.position = inner;
            // Moving the inner corner slants both segment ends; these two triangles fill the gap
            // between the slanted ends as far as p.
            builder.Triangle(inner, innerSide, outer0, outerSide, p, 0.5f, s);
            builder.Triangle(inner, innerSide, p, 0.5f, outer1, outerSide, s);
        }
        if (style.cornerVertices > 0) {
            // Sweeps from outer0 to outer1 about p, counterclockwise for left turns and clockwise
            // for right ones. The whole rim keeps the outer edge's v.
            builder.Fan(p, h, Angle(outer0 - p), side * theta, style.cornerVertices, s,
                        builder.JointU(s), outerSide, outerSide);
        } else {
            const float cosHalf = std::cos(theta * 0.5f);
            // The miter is h / cosHalf long, so a limit of 4 allows turns up to about 151 degrees;
            // sharper ones get the single flat triangle.
            if (cosHalf > 1.0f / MITER_LIMIT) {
                const Vector2 m = Normalized(n0 + n1);
                // For a left turn from (1, 0) to (0, 1) with h = 0.5, m is (-0.71, 0.71) and the
                // tip lands at p + (0.5, -0.5), where the two outer edges meet.
                const Vector2 miter = p - m * (side * h / cosHalf);
                builder.Triangle(p, 0.5f, outer0, outerSide, miter, outerSide, s);
                builder.Triangle(p, 0.5f, miter, outerSide, outer1, outerSide, s);
            } else {
                builder.Triangle(p, 0.5f, outer0, outerSide, outer1, outerSide, s);
            }
        }
    }

    for (std::size_t i = 0; i < segments; ++i) {
        builder.Segment(startLeft[i], startRight[i], endLeft[i], endRight[i], dist[i], dist[i + 1]);
    }

    if (!loop && style.endCapVertices > 0) {
        const float pi = std::numbers::pi_v<float>;
        const Vector2 n0 = Normal(dir.front());
        // Starting at the left normal and turning half a circle counterclockwise passes behind the
        // first point, so v runs from 0 on the left to 1 on the right.
        builder.Fan(points.front(), builder.HalfWidthAt(0.0f), Angle(n0), pi, style.endCapVertices,
                    0.0f, builder.JointU(0.0f), 0.0f, 1.0f);
        const Vector2 n1 = Normal(dir.back());
        const float end = dist[segments];
        // Here the sweep starts at the right normal and passes ahead of the last point, so v runs
        // from 1 back to 0.
        builder.Fan(points.back(), builder.HalfWidthAt(end), Angle(-n1), pi, style.endCapVertices,
                    end, style.textureMode == LineTextureMode::Stretch ? 1.0f : builder.JointU(end),
                    1.0f, 0.0f);
    }
}

}  // namespace engine
