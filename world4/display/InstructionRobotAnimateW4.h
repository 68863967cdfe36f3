/*
 * Holds one change of the robot's W4 animation until the queue reaches it. The constructor fixes
 * the robot, the animation and whether speed mode may pass over it; running with others is fixed
 * to true, so it adds no tick of its own.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ObjectRef.h"
#include "world4/display/InstructionW4.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/logic/RobotAnimationW4Enum.h"

namespace zefo {

// The robot plays a play-scene animation (stamp, sticker, dragged).
class InstructionRobotAnimateW4 final : public InstructionW4 {
public:
    InstructionRobotAnimateW4(RobotHandlerW4Play* robot, RobotAnimationW4Enum animation,
                              bool canSkip)
        : InstructionW4(canSkip, true), _robot(robot), _animation(animation) {}

    void Execute() override;
    std::string ToString() const override;
    RobotAnimationW4Enum Animation() const { return _animation; }

private:
    engine::ObjectRef<RobotHandlerW4Play> _robot;
    RobotAnimationW4Enum _animation;
};

}  // namespace zefo
