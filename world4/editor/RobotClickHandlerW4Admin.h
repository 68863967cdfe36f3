#pragma once

#include "engine/core/ObjectRef.h"
#include "world4/editor/RobotHandlerW4Admin.h"
#include "world4/editor/ScaleClickHandlerW4Admin.h"

namespace zefo {

// On the editor robot: Control + click resets its scale, Control + wheel resizes it.
class RobotClickHandlerW4Admin : public ScaleClickHandlerW4Admin {
public:
    // The robot on the same object, added when missing.
    void CheckAndAddComponents() override;
    RobotHandlerW4Admin* Robot() const { return _robot.Get(); }

protected:
    engine::GameObject* ScaledObject() const override;

private:
    engine::ObjectRef<RobotHandlerW4Admin> _robot;
};

}  // namespace zefo
