#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "scene_common/TileHandlerW4.h"

namespace zefo {

// The play grid's tiles found by their place in the grid: by row and column, or by the grid
// cell a point falls in, so neither a move nor an undo walks every tile.
class TileGrid {
public:
    // The tiles in scene order (the first of equals wins); their world places are noted now.
    void Build(const std::vector<TileHandlerW4*>& tiles);
    bool IsEmpty() const { return _entries.empty(); }

    // The first tile at that row and column, or null.
    TileHandlerW4* At(int row, int column) const;
    // The tile nearest to the point in the plane, the first of equally near ones; null without
    // tiles. No value when a tile was destroyed or moved since Build: build again.
    std::optional<TileHandlerW4*> Nearest(engine::Vector3 point) const;

private:
    struct Entry {
        engine::ObjectRef<TileHandlerW4> tile;
        engine::Vector3 position;
    };

    std::optional<std::int64_t> CellOf(float x, float y) const;
    // The entry's tile while it is alive and where it was; null otherwise.
    TileHandlerW4* Current(const Entry& entry) const;

    std::vector<Entry> _entries;
    std::unordered_map<std::int64_t, std::size_t> _byPlace;
    // Entries by the cell of their place, each list in scene order.
    std::unordered_map<std::int64_t, std::vector<std::size_t>> _byCell;
    float _cell = 1.0f;
};

}  // namespace zefo
