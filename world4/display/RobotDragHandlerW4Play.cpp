/*
 * Guards the drag of the robot: a drag starts only while the robot allows it, shows the dragged
 * animation meanwhile, and ends by restoring the animation and raising the end event.
 */
#include "world4/display/RobotDragHandlerW4Play.h"

#include "framework/EventTrigger.h"
#include "world4/display/RobotHandlerW4Play.h"

namespace zefo {

void RobotDragHandlerW4Play::CheckAndAddComponents() {
    DragHandler::CheckAndAddComponents();
    _robotHandler = gameObject()->GetComponent<RobotHandlerW4Play>();
}

bool RobotDragHandlerW4Play::OnDragStart(engine::Vector2 position) {
    RobotHandlerW4Play* robot = _robotHandler.Get();
    if (robot == nullptr || !robot->IsDraggable()) {
        return false;
    }
    // The funny animation is ended first, so it is not the one in play when the dragged animation
    // takes over.
    if (robot->IsFunAnimation()) {
        robot->SetPreviousAnimation();
    }
    if (!robot->IsDragged()) {
        robot->SetAnimationW4(RobotAnimationW4Enum::dragged);
        robot->SetIsDragged(true);
    }
    return DragHandler::OnDragStart(position);
}

bool RobotDragHandlerW4Play::OnDragEnd(engine::Vector2, Interactable*) {
    RobotHandlerW4Play* robot = _robotHandler.Get();
    // After a refused start IsDragged is not set by this handler, so the end raises no event.
    if (robot != nullptr && robot->IsDraggable() && robot->IsDragged()) {
        robot->SetPreviousAnimation();
        robot->ResetDraggedTriggerForAnimator();
        TriggerNodeEvent(DRAG_END_EVENT, "", nullptr);
        robot->SetIsDragged(false);
    }
    return true;
}

}  // namespace zefo
