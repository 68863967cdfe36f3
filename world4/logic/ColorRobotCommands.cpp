/*
 * Writes the pen colour and fill commands as text for logs, both through one helper so that their
 * colours read alike.
 */
#include "framework/StringFormat.h"
#include "world4/logic/SetFillRobotCommand.h"
#include "world4/logic/SetPenColorRobotCommand.h"

namespace zefo {

namespace {

std::string ColorText(engine::Color color) {
    return FormatMessage("({0}, {1}, {2}, {3})",
                         {std::to_string(color.r), std::to_string(color.g), std::to_string(color.b),
                          std::to_string(color.a)});
}

}  // namespace

// Shows the stored colour only, not whether a random one was asked for.
std::string SetPenColorRobotCommand::ToString() const {
    return FormatMessage("[SetPenColorRobotCommand]: {0}", {ColorText(_color)});
}

std::string SetFillRobotCommand::ToString() const {
    return FormatMessage("[SetFillRobotCommand]: {0}", {ColorText(_color)});
}

}  // namespace zefo
