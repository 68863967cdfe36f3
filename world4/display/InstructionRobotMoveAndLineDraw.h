#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "world4/display/InstructionW4.h"
#include "world4/display/RobotHandlerW4Play.h"

namespace zefo {

class InstructionQueueW4;

// One step of a forward move: the line's end follows, then the robot.
class InstructionRobotMoveAndLineDraw final : public InstructionW4 {
public:
    InstructionRobotMoveAndLineDraw(InstructionQueueW4& manager, RobotHandlerW4Play* robot,
                                    engine::Vector2 position, bool canSkip)
        : InstructionW4(canSkip, false), _manager(manager), _robot(robot), _position(position) {}

    void Execute() override;
    std::string ToString() const override;
    engine::Vector2 Position() const { return _position; }

private:
    InstructionQueueW4& _manager;
    engine::ObjectRef<RobotHandlerW4Play> _robot;
    engine::Vector2 _position;
};

}  // namespace zefo
