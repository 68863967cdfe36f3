/*
 * Turns the opaque part of a picture into closed loops and tests points against them.
 * SpriteOutlineLoops is the cached way in: it calls TraceOutline, moves the loops from picture
 * pixels to the sprite's own size and pivot, and can reduce them to one ConvexHull. TraceOutline
 * lowers the picture to a grid of cells, chains the cells' boundary edges into loops, and thins
 * them with MergeStraightRuns and SimplifyLoop. LoopsContain treats all loops together, so holes
 * need no mark.
 */
#include "engine/input/SpriteOutline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// A corner between cells, not a cell: x runs from 0 to columns inclusive, and y from 0 to rows.
struct GridPoint {
    int x;
    int y;
    bool operator==(const GridPoint&) const = default;
};

struct Edge {
    GridPoint from;
    GridPoint to;
    bool used = false;
};

// Which way an edge runs, for choosing at a vertex where two diagonal cells meet.
int Direction(const Edge& edge) {
    // The numbers run clockwise on screen, so adding 1 modulo 4 is a right turn: north, 3, becomes
    // east, 0.
    if (edge.to.x > edge.from.x)
        return 0;  // east
    if (edge.to.y > edge.from.y)
        return 1;  // south
    if (edge.to.x < edge.from.x)
        return 2;  // west
    return 3;      // north
}

// Keeps only the corners. The neighbours wrap round the ends, so a walk that began in the middle
// of a straight side loses that point too.
std::vector<Vector2> MergeStraightRuns(const std::vector<GridPoint>& loop) {
    std::vector<Vector2> merged;
    const std::size_t n = loop.size();
    for (std::size_t i = 0; i < n; ++i) {
        const GridPoint& prev = loop[(i + n - 1) % n];
        const GridPoint& here = loop[i];
        const GridPoint& next = loop[(i + 1) % n];
        const bool straight =
            (prev.x == here.x && here.x == next.x) || (prev.y == here.y && here.y == next.y);
        if (!straight) {
            merged.push_back({static_cast<float>(here.x), static_cast<float>(here.y)});
        }
    }
    return merged;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length2 = Vector2::Dot(ab, ab);
    // A segment of no length would divide by zero below.
    if (length2 == 0.0f) {
        return Vector2::Distance(p, a);
    }
    // The nearest place along the segment, held to its ends: for p (5, 3), a (0, 0) and b (4, 0),
    // 20/16 is cut to 1 and the distance is taken from b.
    const float t = std::clamp(Vector2::Dot(p - a, ab) / length2, 0.0f, 1.0f);
    return Vector2::Distance(p, a + ab * t);
}

// Douglas-Peucker on the open chain points[first..last], appending kept points after first.
void SimplifyChain(const std::vector<Vector2>& points, std::size_t first, std::size_t last,
                   float tolerance, std::vector<Vector2>& out) {
    // With no points in between, worst stays -1 and, for a tolerance of 0 or more, the recursion
    // ends.
    float worst = -1.0f;
    std::size_t worstIndex = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float d = DistanceToSegment(points[i], points[first], points[last]);
        if (d > worst) {
            worst = d;
            worstIndex = i;
        }
    }
    // The first half appends worstIndex as its own last point and the second leaves out its first,
    // so the split point is kept once.
    if (worst > tolerance) {
        SimplifyChain(points, first, worstIndex, tolerance, out);
        SimplifyChain(points, worstIndex, last, tolerance, out);
    } else {
        out.push_back(points[last]);
    }
}

}  // namespace

Loops TraceOutline(const Bitmap& picture, const OutlineSettings& settings) {
    const int width = picture.Width();
    const int height = picture.Height();
    if (width <= 0 || height <= 0) {
        return {};
    }
    const int longer = std::max(width, height);
    const int maxCells = std::max(settings.maxCells, 1);
    // Rounded up so that the longer side fits: 100 pixels in 64 cells give a step of 163 / 64 = 2,
    // hence 50 cells.
    const int step = (longer + maxCells - 1) / maxCells;
    const int columns = (width + step - 1) / step;
    const int rows = (height + step - 1) / step;

    std::vector<std::uint8_t> solid(static_cast<std::size_t>(columns * rows), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // One pixel at the threshold makes its whole cell solid, so thin parts survive a
            // coarse grid.
            if (picture.GetPixel(x, y).a >= settings.alphaThreshold) {
                solid[static_cast<std::size_t>((y / step) * columns + x / step)] = 1;
            }
        }
    }
    // Cells outside the grid count as empty, so solid cells at the rim get edges there and the
    // loops close.
    const auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < columns && y < rows &&
               solid[static_cast<std::size_t>(y * columns + x)] != 0;
    };

    // Each boundary edge runs with the solid cell on its right (y down).
    std::vector<Edge> edges;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (!at(x, y)) {
                continue;
            }
            // A lone cell at (0, 0) gives (0,0), (1,0), (1,1), (0,1) and back, clockwise on
            // screen; the edges around a hole run the other way.
            if (!at(x, y - 1))
                edges.push_back({{x, y}, {x + 1, y}});
            if (!at(x + 1, y))
                edges.push_back({{x + 1, y}, {x + 1, y + 1}});
            if (!at(x, y + 1))
                edges.push_back({{x + 1, y + 1}, {x, y + 1}});
            if (!at(x - 1, y))
                edges.push_back({{x, y + 1}, {x, y}});
        }
    }
    std::unordered_map<long long, std::vector<std::size_t>> outgoing;
    const auto key = [columns](GridPoint p) {
        // A row has columns + 1 corners, so keys stay distinct: with 4 columns, (4, 0) is 4 and
        // (0, 1) is 5.
        return static_cast<long long>(p.y) * (columns + 1) + p.x;
    };
    for (std::size_t i = 0; i < edges.size(); ++i) {
        outgoing[key(edges[i].from)].push_back(i);
    }

    Loops loops;
    for (std::size_t start = 0; start < edges.size(); ++start) {
        if (edges[start].used) {
            continue;
        }
        std::vector<GridPoint> loop;
        std::size_t current = start;
        while (true) {
            Edge& edge = edges[current];
            edge.used = true;
            loop.push_back(edge.from);
            const auto& candidates = outgoing[key(edge.to)];
            std::size_t next = edges.size();
            for (const std::size_t candidate : candidates) {
                if (edges[candidate].used) {
                    continue;
                }
                // Where two diagonal cells touch, turn right: each keeps its own loop.
                if (next == edges.size() ||
                    Direction(edges[candidate]) == (Direction(edge) + 1) % 4) {
                    next = candidate;
                }
            }
            // As many edges leave each corner as enter it, so a walk can run out of edges only at
            // the corner where it began.
            if (next == edges.size()) {
                break;
            }
            current = next;
        }
        std::vector<Vector2> merged = MergeStraightRuns(loop);
        if (merged.size() < 3) {
            continue;
        }
        std::vector<Vector2> simple = SimplifyLoop(merged, settings.tolerance);
        // A tolerance too coarse for a small loop can leave two points; the merged corners then
        // keep the shape.
        if (simple.size() < 3) {
            simple = std::move(merged);
        }
        // Back to pixels of the picture.
        for (Vector2& p : simple) {
            // The last cell can reach past the picture: 101 pixels at step 2 make 51 columns, and
            // 102 is cut back to 101.
            p = {std::min(p.x * static_cast<float>(step), static_cast<float>(width)),
                 std::min(p.y * static_cast<float>(step), static_cast<float>(height))};
        }
        loops.push_back(std::move(simple));
    }
    return loops;
}

std::vector<Vector2> SimplifyLoop(const std::vector<Vector2>& loop, float tolerance) {
    const std::size_t n = loop.size();
    if (n <= 3) {
        return loop;
    }
    // Split at the point farthest from the first: two chains that each end at a kept point.
    std::size_t far = 0;
    float farthest = -1.0f;
    for (std::size_t i = 1; i < n; ++i) {
        const float d = Vector2::Distance(loop[0], loop[i]);
        if (d > farthest) {
            farthest = d;
            far = i;
        }
    }
    // Repeating the first point at index n lets the second chain run from far back to the start.
    std::vector<Vector2> closed(loop);
    closed.push_back(loop[0]);
    std::vector<Vector2> out{loop[0]};
    SimplifyChain(closed, 0, far, tolerance, out);
    SimplifyChain(closed, far, n, tolerance, out);
    out.pop_back();  // the first point again
    return out;
}

// A monotone chain: after sorting by x, then y, the first pass builds one side from left to right
// and the second returns along the other.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) {
        return points;
    }
    const auto cross = [](Vector2 o, Vector2 a, Vector2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Vector2> hull(points.size() * 2);
    std::size_t k = 0;
    for (const Vector2 p : points) {
        // Drops the last point unless it makes a strict turn, so (1, 0) goes between (0, 0) and
        // (2, 0), where cross is 0.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) {
            --k;
        }
        hull[k++] = p;
    }
    // The lower limit keeps this pass from removing points of the first side.
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        const Vector2 p = points[i - 1];
        while (k >= lower && cross(hull[k - 2], hull[k - 1], p) <= 0) {
            --k;
        }
        hull[k++] = p;
    }
    // The second pass ends on the starting point again, which is cut off.
    hull.resize(k - 1);
    return hull;
}

bool LoopsContain(const Loops& loops, Vector2 p) {
    bool inside = false;
    for (const auto& loop : loops) {
        const std::size_t n = loop.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Vector2 a = loop[i];
            const Vector2 b = loop[j];
            // Each crossing to the right of p flips the result: two flips mean a hole or outside.
            // The strict and non-strict halves of the height test count a shared vertex once and
            // skip level edges, so the divisor is not zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

std::shared_ptr<const Loops> SpriteOutlineLoops(const Sprite& sprite, bool convexHull) {
    // Kept per sprite picture. An entry is checked against the picture it was made from, so a
    // new sprite at the address of a freed one is traced afresh.
    struct Entry {
        // Weak, so the cache does not keep a picture alive.
        std::weak_ptr<const Bitmap> picture;
        std::shared_ptr<const Loops> loops;
    };
    static std::map<std::pair<const Sprite*, bool>, Entry> cache;

    const BitmapPtr picture = sprite.NaturalPicture();
    const auto found = cache.find({&sprite, convexHull});
    // Expiry is tested as well, since lock() on an expired entry gives null and would match a
    // sprite without a picture.
    if (found != cache.end() && !found->second.picture.expired() &&
        found->second.picture.lock() == picture) {
        return found->second.loops;
    }
    std::erase_if(cache, [](const auto& item) { return item.second.picture.expired(); });

    auto loops = std::make_shared<Loops>();
    if (picture && !picture->Empty()) {
        *loops = TraceOutline(*picture);
        const float w = static_cast<float>(picture->Width());
        const float h = static_cast<float>(picture->Height());
        const Vector2 size = sprite.Size();
        const Vector2 pivot = sprite.Pivot();
        for (auto& loop : *loops) {
            for (Vector2& p : loop) {
                // Picture rows run down and the result runs up: in a 100x50 picture with size (2,
                // 1) and pivot (0.5, 0.5), pixel (100, 0) becomes (1, 0.5).
                p = {(p.x / w - pivot.x) * size.x, ((1.0f - p.y / h) - pivot.y) * size.y};
            }
        }
        if (convexHull) {
            std::vector<Vector2> all;
            for (const auto& loop : *loops) {
                all.insert(all.end(), loop.begin(), loop.end());
            }
            std::vector<Vector2> hull = ConvexHull(std::move(all));
            loops->clear();
            // An empty outline or points on one line give fewer than 3 hull points, and the result
            // stays without loops.
            if (hull.size() >= 3) {
                loops->push_back(std::move(hull));
            }
        }
    }
    cache[{&sprite, convexHull}] = Entry{picture, loops};
    return loops;
}

}  // namespace engine
