#pragma once

#include <string>

#include "world4/logic/PlannedCommand.h"

namespace zefo {

// Placed directly after every action the player adds to the main program; delimits one undo step.
class HistoryUndoPlannedCommand final : public PlannedCommand {
public:
    HistoryUndoPlannedCommand() = default;

    std::string ToString() const override { return "[HistoryUndoPlannedCommand]"; }
};

}  // namespace zefo
