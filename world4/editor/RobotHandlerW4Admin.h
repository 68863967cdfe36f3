#pragma once

#include "world4/display/RobotHandler.h"

namespace zefo {

// The robot in the editor: the display robot (named "Zefo", z = y each frame, idle animations)
// carrying the task's "draggable" option, whether the player may drag it in play.
class RobotHandlerW4Admin final : public RobotHandler {
public:
    // The envelope, then "draggable" (default false).
    void Initialize(const ConfigDict& configurationDict) override;
    // The envelope plus "draggable".
    ConfigDict SaveStatus() override;

    bool IsDraggable() const { return _isDraggable; }
    void SetIsDraggable(bool draggable) { _isDraggable = draggable; }

private:
    bool _isDraggable = false;
};

}  // namespace zefo
