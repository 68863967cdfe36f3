#pragma once

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "framework/Handler.h"

namespace zefo {

// Sizes its object's rectangle to what the camera shows, at creation. The rectangle is the
// object's BoxCollider2D, in world units in the object's plane (a full-screen area that takes
// the touches). Template field: "cam" (optional; the main camera when not set).
class ScreenResolutionHandler : public Handler {
public:
    // The handler's step, then FitToScreen.
    void Awake() override;

    // Sets the rectangle's size to twice the offset from the camera's centre to the world point
    // under the screen's top-right corner: the visible width and height. Fails when there is no
    // camera or no rectangle.
    void FitToScreen();

    engine::Camera* GetCamera() const { return _cam.Get(); }
    void SetCamera(engine::Camera* camera) { _cam = camera; }

    void Bind(engine::FieldBinder& binder) override;

private:
    engine::ObjectRef<engine::Camera> _cam;
};

}  // namespace zefo
