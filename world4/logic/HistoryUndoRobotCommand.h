#pragma once

#include <string>

#include "world4/logic/RobotCommand.h"

namespace zefo {

// Stands for an undo marker passed in the main program; delimits one undo step of the history.
class HistoryUndoRobotCommand final : public RobotCommand {
public:
    HistoryUndoRobotCommand() = default;

    std::string ToString() const override { return "[HistoryUndoRobotCommand]"; }
};

}  // namespace zefo
