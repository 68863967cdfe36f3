#pragma once

#include <string>

namespace zefo {

// What a procedure holds: one object per action the player placed on a panel. Kinds are told
// apart by class (see CommandCast.h). Not copyable: commands are shared by pointer, and a call
// must stay the very procedure object it names.
class PlannedCommand {
public:
    PlannedCommand() = default;
    PlannedCommand(const PlannedCommand&) = delete;
    PlannedCommand& operator=(const PlannedCommand&) = delete;
    virtual ~PlannedCommand() = default;

    // The text written for the command in diagnostic logs.
    virtual std::string ToString() const = 0;
};

}  // namespace zefo
