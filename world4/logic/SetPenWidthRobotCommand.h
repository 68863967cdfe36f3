/*
 * Carries one pen width, fixed at construction, to the code that carries out the command.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/StringFormat.h"
#include "world4/logic/RobotCommand.h"

namespace zefo {

// Sets the pen width.
class SetPenWidthRobotCommand final : public RobotCommand {
public:
    // The width is kept as given; no range is applied here.
    explicit SetPenWidthRobotCommand(std::int32_t width) : _width(width) {}

    std::int32_t Width() const { return _width; }

    std::string ToString() const override {
        return FormatMessage("[SetPenWidthRobotCommand]: {0}", {std::to_string(_width)});
    }

private:
    std::int32_t _width;
};

}  // namespace zefo
