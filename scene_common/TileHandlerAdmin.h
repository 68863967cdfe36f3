#pragma once

#include "scene_common/TileHandler.h"

namespace zefo {

// The editor's tile: the grid is dragged and rebuilt there, so the depth rule holds every frame.
class TileHandlerAdmin : public TileHandler {
public:
    void Update() override;
};

}  // namespace zefo
