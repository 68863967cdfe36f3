#pragma once

#include <string>

#include "world4/logic/RobotCommand.h"

namespace zefo {

class TileHandlerW4;

// The robot was dragged by hand to a tile. The tile is not owned.
class DragRobotCommand final : public RobotCommand {
public:
    explicit DragRobotCommand(TileHandlerW4* tile) : _tile(tile) {}

    TileHandlerW4* Tile() const { return _tile; }

    std::string ToString() const override { return "[DragRobotCommand]"; }

private:
    TileHandlerW4* _tile;
};

}  // namespace zefo
