/*
 * Carries one heading, fixed at construction, to the code that carries out the command.
 */
#pragma once

#include <string>

#include "framework/StringFormat.h"
#include "world4/logic/RobotCommand.h"
#include "world4/logic/RobotHeadingEnum.h"

namespace zefo {

// Turns the robot; carries the heading after the turn.
class RotateRobotCommand final : public RobotCommand {
public:
    explicit RotateRobotCommand(RobotHeadingEnum robotHeading) : _heading(robotHeading) {}

    RobotHeadingEnum Heading() const { return _heading; }

    std::string ToString() const override {
        // The heading is written by name, not number: East gives "[RotateRobotCommand]: East".
        return FormatMessage("[RotateRobotCommand]: {0}", {EnumName(_heading)});
    }

private:
    RobotHeadingEnum _heading;
};

}  // namespace zefo
