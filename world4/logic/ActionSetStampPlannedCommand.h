/*
 * Carries a stamp's shape number from the planned program to the point where the logic turns it
 * into a robot command.
 */
#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "world4/logic/ActionPlannedCommand.h"

namespace zefo {

// Presses a stamp of shape 1 to 7 (SetStamp).
class ActionSetStampPlannedCommand final : public ActionPlannedCommand {
public:
    // The number is stored as given, so the caller must keep it within the range of shapes.
    ActionSetStampPlannedCommand(ActionEnum actionEnum, std::int32_t spriteRefNumber,
                                 std::optional<std::string> name = std::nullopt)
        : ActionPlannedCommand(actionEnum, std::move(name)), _spriteRefNumber(spriteRefNumber) {
        assert(actionEnum == ActionEnum::SetStamp);
    }

    std::int32_t SpriteRefNumber() const { return _spriteRefNumber; }

private:
    std::int32_t _spriteRefNumber;
};

}  // namespace zefo
