/*
 * Holds one finished robot step as plain data: the action, the tiles it leaves and reaches, and
 * the heading. All four values are set in the constructor and only read afterwards.
 */
#pragma once

#include <cassert>
#include <string>

#include "framework/StringFormat.h"
#include "world4/logic/ActionEnum.h"
#include "world4/logic/RobotCommand.h"
#include "world4/logic/RobotHeadingEnum.h"

namespace zefo {

class TileHandlerW4;

// Moves the robot one tile (Forward draws, Jump does not) facing a heading. Tiles are not owned.
class MoveRobotCommand final : public RobotCommand {
public:
    // The assert is compiled out when NDEBUG is defined, so callers must themselves pass only
    // Forward or Jump.
    MoveRobotCommand(ActionEnum actionEnum, TileHandlerW4* startTile, TileHandlerW4* endTile,
                     RobotHeadingEnum heading)
        : _action(actionEnum), _startTile(startTile), _endTile(endTile), _heading(heading) {
        assert(actionEnum == ActionEnum::Forward || actionEnum == ActionEnum::Jump);
    }

    ActionEnum Action() const { return _action; }
    TileHandlerW4* StartTile() const { return _startTile; }
    TileHandlerW4* EndTile() const { return _endTile; }
    RobotHeadingEnum Heading() const { return _heading; }

    // The tiles are left out, so equal moves from different tiles give the same text.
    std::string ToString() const override {
        return FormatMessage("[MoveRobotCommand]: {0} {1}",
                             {EnumName(_action), EnumName(_heading)});
    }

private:
    ActionEnum _action;
    TileHandlerW4* _startTile;
    TileHandlerW4* _endTile;
    RobotHeadingEnum _heading;
};

}  // namespace zefo
