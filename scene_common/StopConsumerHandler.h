#pragma once

#include <any>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/input/BoxCollider2D.h"
#include "framework/EventCommandListener.h"
#include "framework/GameObjectHandler.h"

namespace zefo {

// A full-screen touch blocker: its box collider covers the main camera's view, and follows it
// when the camera is resized ("Main-camera-update-size"). The object's template carries the
// interaction handlers that take the touches.
class StopConsumerHandler final : public GameObjectHandler, public EventCommandListener {
public:
    // The node's components, then the box collider (added when missing).
    void CheckAndAddComponents() override;
    // Sizes the box and listens for camera resizes.
    void Awake() override;
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;

    // (2 * size * aspect, 2 * size) of the main camera; nothing without a camera.
    void UpdateColliderSize();

private:
    engine::ObjectRef<engine::BoxCollider2D> _boxCollider;
};

}  // namespace zefo
