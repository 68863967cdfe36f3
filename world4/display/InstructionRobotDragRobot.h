#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "world4/display/InstructionRobotPlacement.h"

namespace zefo {

// The player dragged the robot to another point: as a set position, and the fill indicator hides.
class InstructionRobotDragRobot final : public InstructionRobotPlacement {
public:
    InstructionRobotDragRobot(InstructionQueueW4& manager, RobotHandlerW4Play* robot,
                              engine::Vector2 position)
        : InstructionRobotPlacement(manager, robot, position, false, true) {}

    void Execute() override;
    std::string ToString() const override;
};

}  // namespace zefo
