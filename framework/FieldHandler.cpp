/*
 * Stops a scene root from being created without a mode; unless the constructor was given one, Bind
 * has to set it before Awake checks it.
 */
#include "framework/FieldHandler.h"

#include "framework/FrameworkException.h"

namespace zefo {

void FieldHandler::Awake() {
    GameObjectHandler::Awake();
    // Writing "NoneDefinied" in the scene fails here just as leaving the field out does.
    if (_sceneMode == SceneMode::NoneDefinied) {
        throw FrameworkException("SceneMode is not definied in FieldHandler.");
    }
}

void FieldHandler::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Enum("sceneMode", _sceneMode,
                {{"NoneDefinied", SceneMode::NoneDefinied},
                 {"Admin", SceneMode::Admin},
                 {"Play", SceneMode::Play},
                 {"Menu", SceneMode::Menu}});
}

}  // namespace zefo
