#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "world4/display/InstructionW4.h"
#include "world4/display/RobotHandlerW4Play.h"

namespace zefo {

class InstructionQueueW4;

// What the instructions that put the robot at a point share: the queue whose drawing state they
// change, the robot and the point.
class InstructionRobotPlacement : public InstructionW4 {
public:
    engine::Vector2 Position() const { return _position; }

protected:
    InstructionRobotPlacement(InstructionQueueW4& manager, RobotHandlerW4Play* robot,
                              engine::Vector2 position, bool canSkip, bool executeWithOthersAtOnce)
        : InstructionW4(canSkip, executeWithOthersAtOnce),
          _manager(manager),
          _robot(robot),
          _position(position) {}

    // The robot at the point, if it still exists.
    void PlaceRobot() const;

    InstructionQueueW4& _manager;
    engine::ObjectRef<RobotHandlerW4Play> _robot;
    engine::Vector2 _position;
};

}  // namespace zefo
