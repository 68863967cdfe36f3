#pragma once

#include <string>

#include "world4/logic/RobotCommand.h"

namespace zefo {

class TileHandlerW4;

// Places the robot on a tile without animation. The tile is not owned.
class SetPositionRobotCommand final : public RobotCommand {
public:
    explicit SetPositionRobotCommand(TileHandlerW4* tile) : _tile(tile) {}

    TileHandlerW4* Tile() const { return _tile; }

    std::string ToString() const override { return "[SetPositionRobotCommand]"; }

private:
    TileHandlerW4* _tile;
};

}  // namespace zefo
