#pragma once

#include <string>

#include "engine/core/Color.h"

namespace zefo {

class RandomSource;

// A concrete step the interpreter produced for the display. Kinds are told apart by class (see
// CommandCast.h); every field is fixed at construction.
class RobotCommand {
public:
    RobotCommand() = default;
    RobotCommand(const RobotCommand&) = delete;
    RobotCommand& operator=(const RobotCommand&) = delete;
    virtual ~RobotCommand() = default;

    // Red, green and blue drawn independently (in that order) from the closed range [0, 1] of the
    // process random source; alpha 1.
    static engine::Color GetRandomColor();
    static engine::Color GetRandomColor(RandomSource& random);

    // The text written for the command in diagnostic logs.
    virtual std::string ToString() const = 0;
};

}  // namespace zefo
