#pragma once

#include "world4/display/RobotHandler.h"

namespace zefo {

// The robot of the editor: where the task starts it and whether the player may drag it. It is
// Zefo as in every scene (named "Zefo", depth following height), standing still: no funny
// animations while the author works. Node record: the envelope and "draggable" (default false).
class RobotHandlerW4Admin : public RobotHandler {
public:
    void Initialize(const ConfigDict& configurationDict) override;
    ConfigDict SaveStatus() override;
    bool CanUpdateFunnyAnimations() const override { return false; }

    bool IsDraggable() const { return _isDraggable; }
    void SetIsDraggable(bool draggable) { _isDraggable = draggable; }

private:
    bool _isDraggable = false;
};

}  // namespace zefo
