#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "world4/display/InstructionW4.h"
#include "world4/display/RobotHandlerW4Play.h"

namespace zefo {

class InstructionQueueW4;

// Puts the robot somewhere else; the next forward move starts a new line.
class InstructionRobotSetPosition final : public InstructionW4 {
public:
    InstructionRobotSetPosition(InstructionQueueW4& manager, RobotHandlerW4Play* robot,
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
