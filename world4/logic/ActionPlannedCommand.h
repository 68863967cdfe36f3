#pragma once

#include <optional>
#include <string>

#include "world4/logic/ActionEnum.h"
#include "world4/logic/PlannedCommand.h"

namespace zefo {

// One action of a program. Used as is for Forward, Jump, RotateLeft, RotateRight, Sticker and for
// the header (Procedure) that begins every procedure; actions with a parameter use a subclass.
class ActionPlannedCommand : public PlannedCommand {
public:
    // Without a name the command is named after its action ("Forward").
    explicit ActionPlannedCommand(ActionEnum actionEnum,
                                  std::optional<std::string> name = std::nullopt);

    ActionEnum Action() const { return _actionEnum; }
    const std::string& Name() const { return _name; }

    // "[ActionPlannedCommand]: " and the name.
    std::string ToString() const override;

private:
    ActionEnum _actionEnum;
    std::string _name;
};

}  // namespace zefo
