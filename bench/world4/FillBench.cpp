#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "world4/drawing/Point.h"
#include "world4/drawing/PolygonSplitter.h"
#include "world4/drawing/Triangulator.h"

namespace zefo {
namespace {

constexpr unsigned SEED = 4;

// A closed walk of unit steps on grid points, as the robot draws it: straight runs of a few
// steps, turning at the end of each. Every direction gets steps / 4 steps, cut into runs of
// random lengths, and horizontal and vertical runs take turns in a shuffled order.
std::vector<Point> RobotWalk(int steps, unsigned seed) {
    std::mt19937 random(seed);
    const int perDirection = steps / 4;
    const int runsPerDirection = perDirection / 4;
    std::vector<std::pair<int, int>> horizontal;  // (direction, length)
    std::vector<std::pair<int, int>> vertical;
    for (int direction = 0; direction < 4; ++direction) {
        std::vector<int> lengths(static_cast<std::size_t>(runsPerDirection), 1);
        for (int left = perDirection - runsPerDirection; left > 0; --left) {
            ++lengths[random() % lengths.size()];
        }
        for (const int length : lengths) {
            (direction < 2 ? horizontal : vertical).emplace_back(direction, length);
        }
    }
    for (auto* runs : {&horizontal, &vertical}) {
        for (std::size_t i = runs->size(); i > 1; --i) {
            std::swap((*runs)[i - 1], (*runs)[random() % i]);
        }
    }
    static constexpr int DX[] = {1, -1, 0, 0};
    static constexpr int DY[] = {0, 0, 1, -1};
    std::vector<Point> outline;
    Point at{0.0, 0.0};
    for (std::size_t r = 0; r < horizontal.size(); ++r) {
        for (const auto& [direction, length] : {horizontal[r], vertical[r]}) {
            for (int s = 0; s < length; ++s) {
                outline.push_back(at);
                at = {at.X + DX[direction], at.Y + DY[direction]};
            }
        }
    }
    return outline;
}

// Points the walk passes straight through once across and once up or down, counted per
// pair of such passes.
int CountCrossings(const std::vector<Point>& outline) {
    std::map<std::pair<double, double>, std::pair<int, int>> passes;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& before = outline[(i + n - 1) % n];
        const Point& after = outline[(i + 1) % n];
        auto& [across, upDown] = passes[{outline[i].X, outline[i].Y}];
        if (before.Y == after.Y && before.X != after.X) {
            ++across;
        } else if (before.X == after.X && before.Y != after.Y) {
            ++upDown;
        }
    }
    int crossings = 0;
    for (const auto& [point, count] : passes) {
        crossings += count.first * count.second;
    }
    return crossings;
}

void FillOutline(benchmark::State& state, int steps, int minCrossings) {
    const std::vector<Point> outline = RobotWalk(steps, SEED);
    const int crossings = CountCrossings(outline);
    if (static_cast<int>(outline.size()) != steps || crossings < minCrossings) {
        std::fprintf(stderr, "outline of %zu steps crosses itself %d times, wanted %d and %d\n",
                     outline.size(), crossings, steps, minCrossings);
        std::abort();
    }
    for (auto _ : state) {
        const std::vector<Polygon> polygons = PolygonSplitter().splitToPolygons(outline);
        std::size_t indices = 0;
        for (const Polygon& polygon : polygons) {
            indices += Triangulator::Triangulate(polygon).size();
        }
        benchmark::DoNotOptimize(indices);
    }
}

const bool REGISTERED = [] {
    benchmark::RegisterBenchmark("fill_outline_200", FillOutline, 200, 10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("fill_outline_1000", FillOutline, 1000, 50)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace zefo
