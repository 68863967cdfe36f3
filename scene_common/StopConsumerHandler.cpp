/*
 * Keeps a box collider as large as the main camera's view: measured once on waking, then again at
 * each resize event. The collider has to be fetched before Awake, which already sizes it.
 */
#include "scene_common/StopConsumerHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/GameEngine.h"

namespace zefo {

namespace {
constexpr const char* CAMERA_UPDATE_SIZE = "Main-camera-update-size";
}

void StopConsumerHandler::CheckAndAddComponents() {
    GameObjectHandler::CheckAndAddComponents();
    engine::BoxCollider2D* box = gameObject()->GetComponent<engine::BoxCollider2D>();
    // An existing box is reused, so its other settings stay.
    _boxCollider = box != nullptr ? box : gameObject()->AddComponent<engine::BoxCollider2D>();
}

void StopConsumerHandler::Awake() {
    GameObjectHandler::Awake();
    UpdateColliderSize();
    GameEngine::INSTANCE().EventManager().RegisterEventCommandListener(CAMERA_UPDATE_SIZE, *this);
}

void StopConsumerHandler::OnCommand(const std::string& eventName,
                                    const std::string& /*eventCommand*/,
                                    const std::any& /*objectCommand*/) {
    if (eventName == CAMERA_UPDATE_SIZE) {
        UpdateColliderSize();
    }
}

void StopConsumerHandler::UpdateColliderSize() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr || !_boxCollider) {
        engine::Log::Error("StopConsumerHandler: no main camera or box collider to size.");
        return;
    }
    // The orthographic size is half the view's height. With size 5 and aspect 1.6 the box becomes
    // 16 wide and 10 high.
    const float size = camera->orthographicSize();
    _boxCollider->SetSize({2.0f * size * camera->aspect(), 2.0f * size});
}

}  // namespace zefo
