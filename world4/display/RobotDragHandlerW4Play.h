#pragma once

#include "engine/core/ObjectRef.h"
#include "framework/DragHandler.h"

namespace zefo {

class RobotHandlerW4Play;

// Lets the player carry the play robot to another tile. A refused start leaves the robot where
// it is; at the end the robot stays where it was released and "Robot-drag-end" asks the play
// controller to snap it to a tile, unless the robot may no longer be dragged: then it goes back
// to where the drag began.
class RobotDragHandlerW4Play : public DragHandler {
public:
    static constexpr const char* DRAG_END_EVENT = "Robot-drag-end";

    // Finds the robot of the object.
    void CheckAndAddComponents() override;
    bool OnDragStart(engine::Vector2 position) override;
    // Always true.
    bool OnDragEnd(engine::Vector2 position, Interactable* dropInteractable) override;

private:
    engine::ObjectRef<RobotHandlerW4Play> _robotHandler;
};

}  // namespace zefo
