/*
 * Runs an Input's BeginFrame as a BeforeUpdate stage of the runtime, and converts points between
 * screen and world through the main camera, passing on a missing camera or Input as nullopt.
 */
#include "engine/input/InputModule.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PolygonCollider2D.h"
#include "engine/render/Camera.h"

namespace engine {

void RegisterInputComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<PolygonCollider2D>("PolygonCollider2D");
}

InputModule::InputModule(Runtime& runtime) : _runtime(runtime) {
    _stage = _runtime.AddStage(FramePhase::BeforeUpdate, "input", [this] { _input.BeginFrame(); });
}

// The stage's callback holds this module's address, so it is removed here, before _input is
// destroyed right after this body.
InputModule::~InputModule() {
    _runtime.RemoveStage(_stage);
}

std::optional<Vector2> ScreenToWorld(Vector2 screenPoint) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}).XY();
}

std::optional<Vector2> WorldToScreen(Vector2 worldPoint) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    return camera->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0.0f}).XY();
}

// Two things can make this empty: no current Input, or no main camera in ScreenToWorld.
std::optional<Vector2> PointerWorldPosition() {
    const Input* input = Input::Current();
    if (input == nullptr) {
        return std::nullopt;
    }
    return ScreenToWorld(input->pointerPosition());
}

}  // namespace engine
