#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "world4/display/InstructionRobotPlacement.h"

namespace zefo {

// One step of a forward move: the line's end follows, then the robot.
class InstructionRobotMoveAndLineDraw final : public InstructionRobotPlacement {
public:
    InstructionRobotMoveAndLineDraw(InstructionQueueW4& manager, RobotHandlerW4Play* robot,
                                    engine::Vector2 position, bool canSkip)
        : InstructionRobotPlacement(manager, robot, position, canSkip, false) {}

    void Execute() override;
    std::string ToString() const override;
};

}  // namespace zefo
