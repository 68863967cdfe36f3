/*
 * Names an action, falling back to the enum's member name, which throws for a number outside
 * ActionEnum, and prints that name.
 */
#include "world4/logic/ActionPlannedCommand.h"

#include <utility>

#include "framework/StringFormat.h"

namespace zefo {

ActionPlannedCommand::ActionPlannedCommand(ActionEnum actionEnum, std::optional<std::string> name)
    : _actionEnum(actionEnum), _name(name ? std::move(*name) : std::string(EnumName(actionEnum))) {}

std::string ActionPlannedCommand::ToString() const {
    return FormatMessage("[ActionPlannedCommand]: {0}", {_name});
}

}  // namespace zefo
