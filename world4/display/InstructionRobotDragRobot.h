#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "world4/display/InstructionW4.h"
#include "world4/display/RobotHandlerW4Play.h"

namespace zefo {

class InstructionQueueW4;

// The player dragged the robot to another point: as a set position, and the fill indicator hides.
class InstructionRobotDragRobot final : public InstructionW4 {
public:
    InstructionRobotDragRobot(InstructionQueueW4& manager, RobotHandlerW4Play* robot,
                              engine::Vector2 position)
        : InstructionW4(false, true), _manager(manager), _robot(robot), _position(position) {}

    void Execute() override;
    std::string ToString() const override;
    engine::Vector2 Position() const { return _position; }

private:
    InstructionQueueW4& _manager;
    engine::ObjectRef<RobotHandlerW4Play> _robot;
    engine::Vector2 _position;
};

}  // namespace zefo
