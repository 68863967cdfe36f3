#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "world4/logic/ActionPlannedCommand.h"

namespace zefo {

// Sets the pen colour (SetPenColor); with randomColor a fresh colour is drawn each time the
// command is interpreted and the stored colour is not used.
class ActionSetPenColorPlannedCommand final : public ActionPlannedCommand {
public:
    ActionSetPenColorPlannedCommand(ActionEnum actionEnum, engine::Color color, bool randomColor,
                                    std::optional<std::string> name = std::nullopt)
        : ActionPlannedCommand(actionEnum, std::move(name)),
          _color(color),
          _randomColor(randomColor) {
        assert(actionEnum == ActionEnum::SetPenColor);
    }

    engine::Color Color() const { return _color; }
    bool RandomColor() const { return _randomColor; }

private:
    engine::Color _color;
    bool _randomColor;
};

}  // namespace zefo
