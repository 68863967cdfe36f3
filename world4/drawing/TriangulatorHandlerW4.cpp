/*
 * Keeps a polygon as engine vectors and converts it to Points on each call, in the same order, so
 * the returned indices also fit the kept points.
 */
#include "world4/drawing/TriangulatorHandlerW4.h"

#include "world4/drawing/Point.h"
#include "world4/drawing/Triangulator.h"

namespace zefo {

void TriangulatorHandlerW4::Initialize(const std::vector<engine::Vector2>& points) {
    m_points = points;
}

std::vector<int> TriangulatorHandlerW4::Triangulate() const {
    std::vector<Point> points;
    points.reserve(m_points.size());
    for (const engine::Vector2& point : m_points) {
        points.push_back(Point{point.x, point.y});
    }
    return Triangulator::Triangulate(points);
}

}  // namespace zefo
