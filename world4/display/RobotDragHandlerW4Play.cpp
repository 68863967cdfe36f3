/*
 * Guards the robot's drag at both ends: the start swaps in the dragged animation and sets a flag,
 * and the end acts only if that flag is set, undoes both and then reports or reverts the move.
 */
#include "world4/display/RobotDragHandlerW4Play.h"

#include "engine/core/Transform.h"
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
    // A funny animation is ended first, so the one remembered for the end of the drag is the one
    // before it: idle, funny, drag gives idle again.
    if (robot->IsFunAnimation()) {
        robot->SetPreviousAnimation();
    }
    // A repeated start must not record the dragged animation as the previous one.
    if (!robot->IsDragged()) {
        robot->SetAnimationW4(RobotAnimationW4Enum::dragged);
        robot->SetIsDragged(true);
    }
    return DragHandler::OnDragStart(position);
}

bool RobotDragHandlerW4Play::OnDragEnd(engine::Vector2, Interactable*) {
    RobotHandlerW4Play* robot = _robotHandler.Get();
    // An end without an accepted start raises no event.
    if (robot == nullptr || !robot->IsDragged()) {
        return true;
    }
    robot->SetPreviousAnimation();
    robot->ResetDraggedTriggerForAnimator();
    robot->SetIsDragged(false);
    if (robot->IsDraggable()) {
        TriggerNodeEvent(DRAG_END_EVENT, "", nullptr);
    } else {
        // The moment passed while the robot was held: it goes back, and the program is untouched.
        robot->transform()->SetPosition(_originalPosition);
    }
    return true;
}

}  // namespace zefo
