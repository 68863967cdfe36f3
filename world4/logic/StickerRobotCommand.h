#pragma once

#include <string>

#include "world4/logic/RobotCommand.h"

namespace zefo {

// Sticks a pin at the robot's position.
class StickerRobotCommand final : public RobotCommand {
public:
    StickerRobotCommand() = default;

    std::string ToString() const override { return "[StickerRobotCommand]"; }
};

}  // namespace zefo
