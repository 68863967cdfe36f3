#pragma once

#include "engine/core/Color.h"
#include "scene_common/TileHandler.h"

namespace zefo {

// A drawn cell of the World 4 grid. Its record adds "sprite-reference": present, the cell
// shows that texture; absent, the cell is hidden (and saves none).
class VisualTileHandlerW4 : public TileHandler {
public:
    // As the tile, then the dashed texture.
    void Initialize(GameObjectHandler* parent, engine::Vector2 position, int row,
                    int column) override;
    void Initialize(const ConfigDict& configurationDict) override;
    ConfigDict SaveStatus() override;

    void SetGridColor(engine::Color color);
};

}  // namespace zefo
