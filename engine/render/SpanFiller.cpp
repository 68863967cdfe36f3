#include "engine/render/SpanFiller.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Edge {
    // Always from the upper end to the lower end (ties by x), so two triangles sharing the
    // edge compute exactly the same crossing.
    Edge(const ScreenVertex& a, const ScreenVertex& b) {
        const bool swap = a.y > b.y || (a.y == b.y && a.x > b.x);
        const ScreenVertex& p = swap ? b : a;
        const ScreenVertex& q = swap ? a : b;
        x0 = p.x;
        y0 = p.y;
        y1 = q.y;
        slope = y1 > y0 ? (q.x - p.x) / (y1 - y0) : 0.0f;
    }
    float XAt(float y) const { return x0 + (y - y0) * slope; }

    float x0, y0, y1, slope;
};

// ceil for values already clamped to a small range; std::ceil is a slow call without SSE4.1.
inline int Ceil(float v) {
    const int i = static_cast<int>(v);
    return i + (v > static_cast<float>(i) ? 1 : 0);
}

inline std::uint32_t Pack(int r, int g, int b, int a) {
    return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

inline std::uint32_t Blend(std::uint32_t dst, int r, int g, int b, int a) {
    const int inv = 255 - a;
    const int dr = static_cast<int>((dst >> 16) & 0xFF);
    const int dg = static_cast<int>((dst >> 8) & 0xFF);
    const int db = static_cast<int>(dst & 0xFF);
    const int da = static_cast<int>(dst >> 24);
    return Pack((r * a + dr * inv + 127) / 255, (g * a + dg * inv + 127) / 255,
                (b * a + db * inv + 127) / 255, a + (da * inv + 127) / 255);
}

void FillOne(const PixelRows& target, const ScreenVertex& a, const ScreenVertex& b,
             const ScreenVertex& c) {
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::fabs(area) > 1e-6f)) {
        return;
    }
    const float minY = std::min({a.y, b.y, c.y});
    const float maxY = std::max({a.y, b.y, c.y});
    if (!std::isfinite(minY) || !std::isfinite(maxY) || !std::isfinite(a.x + b.x + c.x)) {
        return;
    }
    // Rows whose centre (row + 0.5) is in [minY, maxY).
    // Clamped first, so that far-away vertices convert to int safely.
    const float lowest = static_cast<float>(target.top) - 1.0f;
    const float highest = static_cast<float>(target.top + target.height) + 1.0f;
    const int firstRow = std::max(Ceil(std::clamp(minY, lowest, highest) - 0.5f) - target.top, 0);
    const int lastRow = std::min(Ceil(std::clamp(maxY, lowest, highest) - 0.5f) - 1 - target.top,
                                 target.height - 1);
    if (firstRow > lastRow) {
        return;
    }
    // Top, middle and bottom corner (ties by x, the order edges are taken in), so each row
    // needs two edges only: the long one, and the short one of its half.
    const ScreenVertex* p[3] = {&a, &b, &c};
    std::sort(p, p + 3, [](const ScreenVertex* u, const ScreenVertex* v) {
        return u->y < v->y || (u->y == v->y && u->x < v->x);
    });
    const Edge longEdge(*p[0], *p[2]);
    const Edge upper(*p[0], *p[1]);
    const Edge lower(*p[1], *p[2]);
    // The long edge is on the left when the middle corner lies to its right.
    const bool longOnLeft =
        (p[2]->x - p[0]->x) * (p[1]->y - p[0]->y) - (p[2]->y - p[0]->y) * (p[1]->x - p[0]->x) <
        0.0f;
    const int middleRow = Ceil(std::clamp(p[1]->y, lowest, highest) - 0.5f) - target.top;

    const bool uniform = a.color == b.color && b.color == c.color;
    // Colour as planes over the screen: value = base + dx * x + dy * y.
    float base[4] = {};
    float dx[4] = {};
    float dy[4] = {};
    if (!uniform) {
        const float va[4] = {float(a.color.r), float(a.color.g), float(a.color.b),
                             float(a.color.a)};
        const float vb[4] = {float(b.color.r), float(b.color.g), float(b.color.b),
                             float(b.color.a)};
        const float vc[4] = {float(c.color.r), float(c.color.g), float(c.color.b),
                             float(c.color.a)};
        for (int k = 0; k < 4; ++k) {
            dx[k] = ((vb[k] - va[k]) * (c.y - a.y) - (vc[k] - va[k]) * (b.y - a.y)) / area;
            dy[k] = ((vc[k] - va[k]) * (b.x - a.x) - (vb[k] - va[k]) * (c.x - a.x)) / area;
            base[k] = va[k] - dx[k] * a.x - dy[k] * a.y;
        }
    }
    const std::uint32_t solid = Pack(a.color.r, a.color.g, a.color.b, a.color.a);

    for (int row = firstRow; row <= lastRow; ++row) {
        const float y = static_cast<float>(row + target.top) + 0.5f;
        const Edge& shortEdge = row < middleRow ? upper : lower;
        float left = longEdge.XAt(y);
        float right = shortEdge.XAt(y);
        if (!longOnLeft) {
            std::swap(left, right);
        }
        // Pixels whose centre (x + 0.5) is in [left, right).
        const float widest = static_cast<float>(target.width) + 1.0f;
        left = std::clamp(left, -1.0f, widest);
        right = std::clamp(right, -1.0f, widest);
        const int x0 = std::max(Ceil(left - 0.5f), 0);
        const int x1 = std::min(Ceil(right - 0.5f), target.width);
        if (x0 >= x1) {
            continue;
        }
        std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(row) * target.pitch;
        if (uniform) {
            if (a.color.a == 255) {
                std::fill(out + x0, out + x1, solid);
            } else if (a.color.a != 0) {
                for (int x = x0; x < x1; ++x) {
                    out[x] = Blend(out[x], a.color.r, a.color.g, a.color.b, a.color.a);
                }
            }
            continue;
        }
        const float px = static_cast<float>(x0) + 0.5f;
        float v[4];
        for (int k = 0; k < 4; ++k) {
            v[k] = base[k] + dx[k] * px + dy[k] * y;
        }
        for (int x = x0; x < x1; ++x) {
            const int r = std::clamp(static_cast<int>(v[0] + 0.5f), 0, 255);
            const int g = std::clamp(static_cast<int>(v[1] + 0.5f), 0, 255);
            const int bl = std::clamp(static_cast<int>(v[2] + 0.5f), 0, 255);
            const int al = std::clamp(static_cast<int>(v[3] + 0.5f), 0, 255);
            out[x] = al == 255 ? Pack(r, g, bl, 255) : Blend(out[x], r, g, bl, al);
            for (int k = 0; k < 4; ++k) {
                v[k] += dx[k];
            }
        }
    }
}

}  // namespace

void FillTriangles(const PixelRows& target, std::span<const ScreenVertex> vertices,
                   std::span<const int> indices) {
    const int count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int ia = indices[i];
        const int ib = indices[i + 1];
        const int ic = indices[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) {
            continue;
        }
        FillOne(target, vertices[static_cast<std::size_t>(ia)],
                vertices[static_cast<std::size_t>(ib)], vertices[static_cast<std::size_t>(ic)]);
    }
}

}  // namespace engine
