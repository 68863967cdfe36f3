#pragma once

#include <string>

#include "world4/logic/RobotCommand.h"

namespace zefo {

// An explicit error step.
class ErrorRobotCommand final : public RobotCommand {
public:
    ErrorRobotCommand() = default;

    std::string ToString() const override { return "[ErrorRobotCommand]"; }
};

}  // namespace zefo
