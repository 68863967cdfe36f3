#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace zefo {

class DrawningHandlerW4;
class RobotHandlerW4Play;
class TileHandlerW4;
class VisualTileHandlerW4;

// What the task build asks of the play area, gathered in one walk: a 40 x 40 task holds
// thousands of objects, and a walk for each question cost more than building them.
struct PlayAreaObjects {
    // Scene order, inactive objects included.
    std::vector<TileHandlerW4*> tiles;
    std::vector<VisualTileHandlerW4*> visualTiles;
    std::vector<DrawningHandlerW4*> drawings;
    // The first robot in scene order, or null.
    RobotHandlerW4Play* robot = nullptr;

    static PlayAreaObjects Gather(engine::GameObject& area);

    // The tiles on active objects, as a search of active objects only finds them.
    std::vector<TileHandlerW4*> ActiveTiles() const;
};

}  // namespace zefo
