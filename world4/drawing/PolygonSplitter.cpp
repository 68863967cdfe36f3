#include "world4/drawing/PolygonSplitter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>

#include "framework/GameException.h"
#include "world4/drawing/Line.h"
#include "world4/drawing/LineIntersection.h"

namespace zefo {
namespace {

constexpr double T = PolygonSplitter::TOLERANCE;

bool IsNear(const Point& a, const Point& b) {
    return std::abs(a.X - b.X) < T && std::abs(a.Y - b.Y) < T;
}

// b lies on the segment from a to c, so a path a-b-c goes straight on at b.
bool IsOnSegment(const Point& a, const Point& b, const Point& c) {
    const Line line(a, c);
    return LineIntersection::IsPointInsideLine(line, b, T) &&
           LineIntersection::IsInsideLine(line, b, T);
}

void CheckFinite(const std::vector<Point>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!std::isfinite(points[i].X) || !std::isfinite(points[i].Y)) {
            std::ostringstream message;
            message << "Outline point " << i << " (" << points[i].X << ", " << points[i].Y
                    << ") is not a finite number.";
            throw GameException(message.str());
        }
    }
}

// The corners without zero-length edges, also across the wrap from last to first.
std::vector<Point> WithoutRepeats(const std::vector<Point>& corners) {
    std::vector<Point> result;
    result.reserve(corners.size());
    for (const Point& p : corners) {
        if (result.empty() || !(result.back() == p)) {
            result.push_back(p);
        }
    }
    while (result.size() > 1 && result.back() == result.front()) {
        result.pop_back();
    }
    return result;
}

// A loop of the outline as vertex ids, with the position along the outline of its first
// piece, which fixes the order of the polygons.
struct Loop {
    std::size_t firstPiece = 0;
    std::vector<int> vertices;
};

// A closed outline cut at every point where it meets itself: crossings, corners lying on
// another edge (T-meetings) and the ends of collinear overlaps. Afterwards two pieces of
// the outline meet at shared vertices only, so a walk that visits every vertex once is a
// simple polygon.
class NodedOutline final {
public:
    explicit NodedOutline(const std::vector<Point>& corners) : _splits(corners.size()) {
        _corners.reserve(corners.size());
        _lines.reserve(corners.size());
        for (const Point& p : corners) {
            _corners.push_back(AddVertex(p));
        }
        for (std::size_t i = 0; i < corners.size(); ++i) {
            _lines.emplace_back(corners[i], corners[Next(i)]);
        }
        FindMeetings();
    }

    const Point& Vertex(int id) const { return _vertices[static_cast<std::size_t>(id)]; }
    std::size_t VertexCount() const { return _vertices.size(); }

    // The vertex ids in outline order, ending with the first one again.
    std::vector<int> Walk() {
        std::vector<int> walk;
        walk.reserve(_corners.size() * 2 + 1);
        for (std::size_t i = 0; i < _corners.size(); ++i) {
            walk.push_back(_corners[i]);
            std::vector<Split>& splits = _splits[i];
            std::sort(splits.begin(), splits.end(), [](const Split& a, const Split& b) {
                return a.along < b.along || (a.along == b.along && a.vertex < b.vertex);
            });
            bool lastIsSplit = false;
            for (const Split& split : splits) {
                if (lastIsSplit && (split.vertex == walk.back() ||
                                    IsNear(Vertex(split.vertex), Vertex(walk.back())))) {
                    // One meeting found twice, through different pairs of edges.
                    walk.back() = std::min(walk.back(), split.vertex);
                    continue;
                }
                walk.push_back(split.vertex);
                lastIsSplit = true;
            }
        }
        walk.push_back(_corners.front());
        return walk;
    }

private:
    struct Split {
        double along;  // position along the edge, 0 at its start and 1 at its end
        int vertex;
    };

    std::size_t Next(std::size_t edge) const { return edge + 1 == _corners.size() ? 0 : edge + 1; }
    int StartOf(std::size_t edge) const { return _corners[edge]; }
    int EndOf(std::size_t edge) const { return _corners[Next(edge)]; }

    int AddVertex(const Point& p) {
        const auto [it, added] = _ids.try_emplace(p, static_cast<int>(_vertices.size()));
        if (added) {
            _vertices.push_back(p);
        }
        return it->second;
    }

    double Along(std::size_t edge, const Point& p) const {
        const Point& s = Vertex(StartOf(edge));
        const Point& e = Vertex(EndOf(edge));
        const double dx = e.X - s.X;
        const double dy = e.Y - s.Y;
        return ((p.X - s.X) * dx + (p.Y - s.Y) * dy) / (dx * dx + dy * dy);
    }

    bool IsNearEnd(std::size_t edge, const Point& p) const {
        return IsNear(p, Vertex(StartOf(edge))) || IsNear(p, Vertex(EndOf(edge)));
    }

    // Cuts the edge at the vertex when the vertex lies inside it.
    bool SplitAtVertex(std::size_t edge, int vertex) {
        if (vertex == StartOf(edge) || vertex == EndOf(edge)) {
            return false;
        }
        const Point& p = Vertex(vertex);
        const Line& line = _lines[edge];
        if (!LineIntersection::IsInsideLine(line, p, T) ||
            !LineIntersection::IsPointInsideLine(line, p, T) || IsNearEnd(edge, p)) {
            return false;
        }
        _splits[edge].push_back({Along(edge, p), vertex});
        return true;
    }

    std::optional<int> SplitNear(std::size_t edge, const Point& p) const {
        for (const Split& split : _splits[edge]) {
            if (IsNear(Vertex(split.vertex), p)) {
                return split.vertex;
            }
        }
        return std::nullopt;
    }

    void Meet(std::size_t a, std::size_t b) {
        // A corner of one edge inside the other: a T-meeting or the end of an overlap. Each
        // such corner cuts the edge it lies on, so every overlap is cut at both its ends.
        bool met = SplitAtVertex(a, StartOf(b));
        met = SplitAtVertex(a, EndOf(b)) || met;
        met = SplitAtVertex(b, StartOf(a)) || met;
        met = SplitAtVertex(b, EndOf(a)) || met;
        const bool shareCorner = StartOf(a) == StartOf(b) || StartOf(a) == EndOf(b) ||
                                 EndOf(a) == StartOf(b) || EndOf(a) == EndOf(b);
        if (met || shareCorner) {
            return;
        }
        const std::optional<Point> crossing =
            LineIntersection::FindIntersection(_lines[a], _lines[b], T);
        if (!crossing || IsNearEnd(a, *crossing) || IsNearEnd(b, *crossing)) {
            return;
        }
        // Three or more edges through one point must share one vertex there.
        std::optional<int> vertex = SplitNear(a, *crossing);
        if (!vertex) {
            vertex = SplitNear(b, *crossing);
        }
        if (!vertex) {
            vertex = AddVertex(*crossing);
        }
        _splits[a].push_back({Along(a, Vertex(*vertex)), *vertex});
        _splits[b].push_back({Along(b, Vertex(*vertex)), *vertex});
    }

    // Sweeps the edges by their left ends, so only edges whose extents overlap are compared.
    void FindMeetings() {
        std::vector<std::size_t> order(_lines.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
            return _lines[a].Left().X < _lines[b].Left().X;
        });
        for (std::size_t i = 0; i < order.size(); ++i) {
            const Line& first = _lines[order[i]];
            const double firstLow = std::min(first.Left().Y, first.Right().Y) - T;
            const double firstHigh = std::max(first.Left().Y, first.Right().Y) + T;
            for (std::size_t j = i + 1; j < order.size(); ++j) {
                const Line& second = _lines[order[j]];
                if (second.Left().X > first.Right().X + T) {
                    break;
                }
                if (std::max(second.Left().Y, second.Right().Y) < firstLow ||
                    std::min(second.Left().Y, second.Right().Y) > firstHigh) {
                    continue;
                }
                Meet(std::min(order[i], order[j]), std::max(order[i], order[j]));
            }
        }
    }

    std::vector<Point> _vertices;
    std::unordered_map<Point, int, PointComparer, PointComparer> _ids;
    std::vector<int> _corners;
    std::vector<Line> _lines;
    std::vector<std::vector<Split>> _splits;
};

// Cuts the walk into loops at every vertex it comes back to: the part walked since the
// last visit becomes a loop of its own and the walk goes on from there. So no loop visits
// a vertex twice, and at a crossing the outline turns off onto the other strand, which
// separates the two loops that met there.
std::vector<Loop> CutLoops(const std::vector<int>& walk, std::size_t vertexCount) {
    struct Visit {
        int vertex;
        std::size_t piece;  // position in the walk of the piece that leaves the vertex
    };
    std::vector<Loop> loops;
    std::vector<Visit> open;
    std::vector<std::ptrdiff_t> openAt(vertexCount, -1);
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const int vertex = walk[i];
        const std::ptrdiff_t at = openAt[static_cast<std::size_t>(vertex)];
        if (at < 0) {
            openAt[static_cast<std::size_t>(vertex)] = static_cast<std::ptrdiff_t>(open.size());
            open.push_back({vertex, i});
            continue;
        }
        const std::size_t first = static_cast<std::size_t>(at);
        Loop loop;
        loop.firstPiece = open[first].piece;
        loop.vertices.reserve(open.size() - first);
        for (std::size_t k = first; k < open.size(); ++k) {
            loop.vertices.push_back(open[k].vertex);
            if (k > first) {
                openAt[static_cast<std::size_t>(open[k].vertex)] = -1;
            }
        }
        open.resize(first + 1);
        open[first].piece = i;
        loops.push_back(std::move(loop));
    }
    return loops;
}

// Drops corners where the polygon goes straight on; they add nothing but slivers.
void RemoveStraightCorners(Polygon& polygon) {
    Polygon result;
    result.reserve(polygon.size());
    for (const Point& p : polygon) {
        while (result.size() >= 2 && IsOnSegment(result[result.size() - 2], result.back(), p)) {
            result.pop_back();
        }
        result.push_back(p);
    }
    bool changed = true;
    while (changed && result.size() >= 3) {
        changed = false;
        if (IsOnSegment(result[result.size() - 2], result.back(), result.front())) {
            result.pop_back();
            changed = true;
        } else if (IsOnSegment(result.back(), result.front(), result[1])) {
            result.erase(result.begin());
            changed = true;
        }
    }
    polygon = std::move(result);
}

}  // namespace

std::vector<Polygon> PolygonSplitter::splitToPolygons(const std::vector<Point>& points) const {
    CheckFinite(points);
    if (points.size() < 3) {
        return {points};
    }
    // The outline is first cut into loops at every return to its origin.
    std::vector<Polygon> polygons;
    std::vector<Point> path;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0 && _pointComparer(points[i], points.front())) {
            ResolvePath(path, polygons);
            path.clear();
        }
        path.push_back(points[i]);
    }
    ResolvePath(path, polygons);
    return polygons;
}

std::vector<Point> PolygonSplitter::RemoveCollinearPoints(const std::vector<Point>& points) {
    if (points.size() < 3) {
        return points;
    }
    std::vector<Point> result(points.begin(), points.begin() + 2);
    for (std::size_t i = 2; i < points.size(); ++i) {
        const Point& c = points[i];
        const Point& a = result[result.size() - 2];
        const Point& b = result.back();
        if (LineIntersection::IsPointInsideLine(Line(a, c), b, TOLERANCE)) {
            result.pop_back();
        }
        result.push_back(c);
    }
    if (result.size() < 3) {
        return result;
    }
    if (LineIntersection::IsPointInsideLine(Line(result.front(), result[result.size() - 2]),
                                            result.back(), TOLERANCE)) {
        result.pop_back();
    }
    if (IsOnSegment(result.front(), result.back(), result[1])) {
        result.erase(result.begin());
    }
    if (result.size() >= 2 && IsOnSegment(result[1], result.front(), result.back())) {
        result.erase(result.begin());
    }
    return result;
}

void PolygonSplitter::ResolvePath(const std::vector<Point>& path,
                                  std::vector<Polygon>& polygons) const {
    const std::vector<Point> corners = WithoutRepeats(RemoveCollinearPoints(path));
    if (corners.size() < 3) {
        return;
    }
    NodedOutline outline(corners);
    std::vector<Loop> loops = CutLoops(outline.Walk(), outline.VertexCount());
    std::stable_sort(loops.begin(), loops.end(),
                     [](const Loop& a, const Loop& b) { return a.firstPiece < b.firstPiece; });
    for (const Loop& loop : loops) {
        Polygon polygon;
        polygon.reserve(loop.vertices.size());
        for (const int vertex : loop.vertices) {
            polygon.push_back(outline.Vertex(vertex));
        }
        RemoveStraightCorners(polygon);
        if (polygon.size() >= 3) {
            polygons.push_back(std::move(polygon));
        }
    }
}

}  // namespace zefo
