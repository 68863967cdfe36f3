#include "world4/play/TileGrid.h"

#include <cmath>
#include <limits>

namespace zefo {

namespace {

// Beyond any real distance, so a grid far from the point still gives its first tile.
constexpr float FIRST_BEST_DISTANCE = 1000.0f;
// Cells further than this from the origin are not looked up (their index would not fit).
constexpr float FARTHEST_CELL = 1.0e6f;

std::int64_t Key(std::int64_t a, std::int64_t b) {
    return (a << 32) ^ (b & 0xffffffffLL);
}

float PlaneDistance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

void TileGrid::Build(const std::vector<TileHandlerW4*>& tiles) {
    _entries.clear();
    _byPlace.clear();
    _byCell.clear();
    for (TileHandlerW4* tile : tiles) {
        _entries.push_back({tile, tile->Position()});
    }
    // The cell is the grid step: the nearest other tile along a row or a column of the first.
    _cell = std::numeric_limits<float>::max();
    if (!_entries.empty()) {
        const engine::Vector3 first = _entries.front().position;
        for (const Entry& entry : _entries) {
            for (const float d :
                 {std::abs(entry.position.x - first.x), std::abs(entry.position.y - first.y)}) {
                if (d > 1e-3f && d < _cell) {
                    _cell = d;
                }
            }
        }
    }
    if (_cell == std::numeric_limits<float>::max()) {
        _cell = 1.0f;
    }
    for (std::size_t k = 0; k < _entries.size(); ++k) {
        const TileHandlerW4* tile = _entries[k].tile.Get();
        _byPlace.emplace(Key(tile->Row(), tile->Column()), k);
        if (const auto cell = CellOf(_entries[k].position.x, _entries[k].position.y)) {
            _byCell[*cell].push_back(k);
        }
    }
}

std::optional<std::int64_t> TileGrid::CellOf(float x, float y) const {
    const float cx = std::floor(x / _cell + 0.5f);
    const float cy = std::floor(y / _cell + 0.5f);
    if (!(std::abs(cx) < FARTHEST_CELL && std::abs(cy) < FARTHEST_CELL)) {
        return std::nullopt;
    }
    return Key(static_cast<std::int64_t>(cx), static_cast<std::int64_t>(cy));
}

TileHandlerW4* TileGrid::Current(const Entry& entry) const {
    TileHandlerW4* tile = entry.tile.Get();
    return tile != nullptr && tile->Position() == entry.position ? tile : nullptr;
}

TileHandlerW4* TileGrid::At(int row, int column) const {
    const auto found = _byPlace.find(Key(row, column));
    return found != _byPlace.end() ? _entries[found->second].tile.Get() : nullptr;
}

std::optional<TileHandlerW4*> TileGrid::Nearest(engine::Vector3 point) const {
    if (_entries.empty()) {
        return nullptr;
    }
    std::size_t best = _entries.size();
    float bestDistance = FIRST_BEST_DISTANCE;
    // Every tile nearer than one cell lies in the point's cell or one next to it.
    const float cx = std::floor(point.x / _cell + 0.5f);
    const float cy = std::floor(point.y / _cell + 0.5f);
    if (std::abs(cx) < FARTHEST_CELL && std::abs(cy) < FARTHEST_CELL) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const auto cell = _byCell.find(Key(static_cast<std::int64_t>(cx) + dx,
                                                   static_cast<std::int64_t>(cy) + dy));
                if (cell == _byCell.end()) {
                    continue;
                }
                for (const std::size_t k : cell->second) {
                    const TileHandlerW4* tile = Current(_entries[k]);
                    if (tile == nullptr) {
                        return std::nullopt;
                    }
                    const float distance = PlaneDistance(_entries[k].position, point);
                    if (distance < bestDistance || (distance == bestDistance && k < best)) {
                        bestDistance = distance;
                        best = k;
                    }
                }
            }
        }
    }
    // Half a cell leaves room for rounding at the cells' edges.
    if (best < _entries.size() && bestDistance < _cell / 2.0f) {
        return _entries[best].tile.Get();
    }
    // Far from every tile: each one is asked, as a plain search would.
    best = 0;
    bestDistance = FIRST_BEST_DISTANCE;
    for (std::size_t k = 0; k < _entries.size(); ++k) {
        if (Current(_entries[k]) == nullptr) {
            return std::nullopt;
        }
        const float distance = PlaneDistance(_entries[k].position, point);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = k;
        }
    }
    return _entries[best].tile.Get();
}

}  // namespace zefo
