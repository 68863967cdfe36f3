#include "framework/ScreenResolutionHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider2D.h"
#include "framework/FrameworkException.h"
#include "framework/StringFormat.h"

namespace zefo {

void ScreenResolutionHandler::Awake() {
    Handler::Awake();
    FitToScreen();
}

void ScreenResolutionHandler::FitToScreen() {
    engine::Camera* camera = _cam.Get() != nullptr ? _cam.Get() : engine::Camera::main();
    if (camera == nullptr) {
        throw FrameworkException(FormatMessage(
            "ScreenResolutionHandler ({0}) has no camera to fit to", {gameObject()->Path()}));
    }
    auto* rectangle = gameObject()->GetComponent<engine::BoxCollider2D>();
    if (rectangle == nullptr) {
        throw FrameworkException(FormatMessage(
            "ScreenResolutionHandler ({0}) has no BoxCollider2D to size", {gameObject()->Path()}));
    }
    // Screen y runs down here, so the top-right corner is (width, 0). Measured from the
    // camera's centre, so a camera away from the origin still gives the visible size.
    const engine::Vector3 corner = camera->ScreenToWorldPoint(
        {static_cast<float>(camera->pixelWidth()), 0.0f, transform()->position().z});
    const engine::Vector3 center = camera->transform()->position();
    rectangle->SetSize({2.0f * (corner.x - center.x), 2.0f * (corner.y - center.y)});
}

void ScreenResolutionHandler::Bind(engine::FieldBinder& binder) {
    Handler::Bind(binder);
    binder.Field("cam", _cam);
}

}  // namespace zefo
