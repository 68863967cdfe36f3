#pragma once

#include "engine/core/FieldBinder.h"
#include "framework/GameObjectHandler.h"
#include "framework/SceneMode.h"

namespace zefo {

// The root node of a scene; carries the scene's mode, set in the scene ("sceneMode").
class FieldHandler : public GameObjectHandler {
public:
    explicit FieldHandler(zefo::SceneMode sceneMode = zefo::SceneMode::NoneDefinied)
        : _sceneMode(sceneMode) {}

    // The node's creation step; a scene mode that was not set fails
    // ("SceneMode is not definied in FieldHandler.").
    void Awake() override;
    void Bind(engine::FieldBinder& binder) override;

    zefo::SceneMode GetSceneMode() const { return _sceneMode; }

protected:
    zefo::SceneMode _sceneMode;
};

}  // namespace zefo
