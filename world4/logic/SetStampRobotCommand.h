/*
 * Carries the number of a stamp shape, fixed at construction, to the code that carries out the
 * command.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/StringFormat.h"
#include "world4/logic/RobotCommand.h"

namespace zefo {

// Presses the stamp of the given shape number.
class SetStampRobotCommand final : public RobotCommand {
public:
    // Only the number is held, so finding the matching picture is left to the reader of the
    // command.
    explicit SetStampRobotCommand(std::int32_t spriteRefNumber)
        : _spriteRefNumber(spriteRefNumber) {}

    std::int32_t SpriteRefNumber() const { return _spriteRefNumber; }

    std::string ToString() const override {
        return FormatMessage("[SetStampRobotCommand]: {0}", {std::to_string(_spriteRefNumber)});
    }

private:
    std::int32_t _spriteRefNumber;
};

}  // namespace zefo
