#pragma once

#include <string>

#include "engine/core/Color.h"
#include "world4/logic/RobotCommand.h"

namespace zefo {

// Fills the shape closed by the last line. The random flag is resolved here, once: a random colour
// is drawn at construction and the given colour discarded, so each interpretation of the planned
// command gets a fresh colour and the display never sees the flag.
class SetFillRobotCommand final : public RobotCommand {
public:
    SetFillRobotCommand(engine::Color color, bool randomColor)
        : _color(randomColor ? GetRandomColor() : color) {}

    engine::Color Color() const { return _color; }

    std::string ToString() const override;

private:
    engine::Color _color;
};

}  // namespace zefo
