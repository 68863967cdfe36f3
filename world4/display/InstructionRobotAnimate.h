#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ObjectRef.h"
#include "world4/display/InstructionW4.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/logic/RobotAnimationEnum.h"

namespace zefo {

// The robot plays an animation; an idle one first sets the heading it shows.
class InstructionRobotAnimate final : public InstructionW4 {
public:
    InstructionRobotAnimate(RobotHandlerW4Play* robot, RobotAnimationEnum animation, bool canSkip)
        : InstructionW4(canSkip, true), _robot(robot), _animation(animation) {}

    void Execute() override;
    std::string ToString() const override;
    RobotAnimationEnum Animation() const { return _animation; }

private:
    engine::ObjectRef<RobotHandlerW4Play> _robot;
    RobotAnimationEnum _animation;
};

}  // namespace zefo
