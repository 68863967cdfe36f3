#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "world4/display/InstructionRobotPlacement.h"

namespace zefo {

// Puts the robot somewhere else; the next forward move starts a new line.
class InstructionRobotSetPosition final : public InstructionRobotPlacement {
public:
    InstructionRobotSetPosition(InstructionQueueW4& manager, RobotHandlerW4Play* robot,
                                engine::Vector2 position)
        : InstructionRobotPlacement(manager, robot, position, false, true) {}

    void Execute() override;
    std::string ToString() const override;
};

}  // namespace zefo
