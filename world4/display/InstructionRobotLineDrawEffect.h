/*
 * Holds one switch of the robot's drawing effect, with the wanted state fixed at construction. It
 * is never skippable, so the switch-off that ends a drawn move also runs in speed mode.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ObjectRef.h"
#include "world4/display/InstructionW4.h"
#include "world4/display/RobotHandlerW4Play.h"

namespace zefo {

// Turns the robot's pencil-drawing particles on or off.
class InstructionRobotLineDrawEffect final : public InstructionW4 {
public:
    InstructionRobotLineDrawEffect(RobotHandlerW4Play* robot, bool isActive)
        : InstructionW4(false, true), _robot(robot), _isActive(isActive) {}

    void Execute() override;
    std::string ToString() const override;
    bool IsActive() const { return _isActive; }

private:
    engine::ObjectRef<RobotHandlerW4Play> _robot;
    bool _isActive;
};

}  // namespace zefo
