/*
 * Makes the robot on the same object the target of the inherited scaling, and gives no target when
 * the robot handler is gone.
 */
#include "world4/editor/RobotClickHandlerW4Admin.h"

namespace zefo {

void RobotClickHandlerW4Admin::CheckAndAddComponents() {
    ScaleClickHandlerW4Admin::CheckAndAddComponents();
    _robot = CheckAndAddComponent<RobotHandlerW4Admin>();
}

engine::GameObject* RobotClickHandlerW4Admin::ScaledObject() const {
    RobotHandlerW4Admin* robot = _robot.Get();
    return robot != nullptr ? robot->gameObject() : nullptr;
}

}  // namespace zefo
