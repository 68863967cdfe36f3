#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

#include "world4/logic/ActionPlannedCommand.h"

namespace zefo {

class TileHandlerW4;

// The robot was dragged by hand and dropped on a tile (RobotDrag). The tile is not owned.
class ActionDragRobotPlannedCommand final : public ActionPlannedCommand {
public:
    ActionDragRobotPlannedCommand(ActionEnum actionEnum, TileHandlerW4* tile,
                                  std::optional<std::string> name = std::nullopt)
        : ActionPlannedCommand(actionEnum, std::move(name)), _tile(tile) {
        assert(actionEnum == ActionEnum::RobotDrag);
    }

    TileHandlerW4* Tile() const { return _tile; }

private:
    TileHandlerW4* _tile;
};

}  // namespace zefo
