#pragma once

#include "framework/GameObjectHandler.h"
#include "framework/Handler.h"

namespace zefo {

// The editor's part of the robot: the task's "draggable" option (whether the player may drag
// the robot in play) and the drag handle that raises "Robot-drag-end". The robot's node stays
// the display robot of its template (RobotHandler: named "Zefo", z = y each frame, idle
// animations); the editor adds this handler to every robot it builds or loads (Adopt), and
// writes "draggable" beside the node's record.
class RobotHandlerW4Admin final : public Handler {
public:
    static constexpr const char* ROBOT_DRAG_END = "Robot-drag-end";

    // This handler on the robot's object (added with the drag handle and the click handler
    // for its size when missing).
    static RobotHandlerW4Admin& Adopt(GameObjectHandler& robot);

    // "draggable" (default false).
    void Initialize(const ConfigDict& configurationDict) override;
    // {"draggable": ...}.
    ConfigDict SaveStatus() override;
    // The robot node's record plus "draggable".
    ConfigDict SaveRobotRecord() const;

    bool IsDraggable() const { return _isDraggable; }
    void SetIsDraggable(bool draggable) { _isDraggable = draggable; }
    GameObjectHandler* Robot() const;

private:
    bool _isDraggable = false;
};

}  // namespace zefo
