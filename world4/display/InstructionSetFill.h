/*
 * Holds a colour chosen when the command is queued, so the fill can run later in its turn.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "world4/display/InstructionW4.h"

namespace zefo {

class InstructionQueueW4;

// Fills the last line in the colour.
class InstructionSetFill final : public InstructionW4 {
public:
    // Not skippable, so speed mode and an at-once replay still run it.
    InstructionSetFill(InstructionQueueW4& manager, engine::Color color)
        : InstructionW4(false, true), _manager(manager), _color(color) {}

    void Execute() override;
    std::string ToString() const override;
    engine::Color Color() const { return _color; }

private:
    InstructionQueueW4& _manager;
    engine::Color _color;
};

}  // namespace zefo
