/*
 * Carries a pen width from the planned program to the point where the logic turns it into a robot
 * command.
 */
#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "world4/logic/ActionPlannedCommand.h"

namespace zefo {

// Sets the pen width, 1 to 5 (SetPenWidth).
class ActionSetPenWidthPlannedCommand final : public ActionPlannedCommand {
public:
    // The width is stored as given; keeping it in range is up to the caller.
    ActionSetPenWidthPlannedCommand(ActionEnum actionEnum, std::int32_t width,
                                    std::optional<std::string> name = std::nullopt)
        : ActionPlannedCommand(actionEnum, std::move(name)), _width(width) {
        assert(actionEnum == ActionEnum::SetPenWidth);
    }

    std::int32_t Width() const { return _width; }

private:
    std::int32_t _width;
};

}  // namespace zefo
