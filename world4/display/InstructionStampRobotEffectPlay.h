/*
 * Triggers a short robot effect when its turn in the queue comes. It leaves no mark on the
 * drawing, so the caller may let speed mode drop it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ObjectRef.h"
#include "world4/display/InstructionW4.h"
#include "world4/display/RobotHandlerW4Play.h"

namespace zefo {

// Plays the robot's stamp particles.
class InstructionStampRobotEffectPlay final : public InstructionW4 {
public:
    InstructionStampRobotEffectPlay(RobotHandlerW4Play* robot, bool canSkip)
        : InstructionW4(canSkip, true), _robot(robot) {}

    void Execute() override;
    std::string ToString() const override;

private:
    engine::ObjectRef<RobotHandlerW4Play> _robot;
};

}  // namespace zefo
