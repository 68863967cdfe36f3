#pragma once

#include "engine/core/Color.h"
#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SpriteRef.h"
#include "engine/core/Vector3.h"
#include "framework/GameObjectHandler.h"
#include "framework/SpriteHandler.h"

namespace zefo {

// The speed button's look: active, its background shows activateSprite and its icon is red and
// sunk a little; inactive, the default background and a grey icon at rest. It starts inactive
// (the look as placed) until something activates it. Template fields: "backgroundHandler",
// "iconSprite", "defaultSprite", "activateSprite".
class SpeedButtonHandler : public GameObjectHandler {
public:
    static constexpr engine::Color ACTIVE_ICON_COLOR{1.0f, 0.25f, 0.25f, 1.0f};
    static constexpr engine::Color INACTIVE_ICON_COLOR{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr float ACTIVE_ICON_Y = -0.08125f;

    void ActivateButton();
    void DeactivateButton();
    bool Activated() const { return _activated; }

    void Bind(engine::FieldBinder& binder) override;

private:
    void ShowLook(const engine::SpriteRef& background, engine::Color iconColor, float iconY);

    engine::ObjectRef<SpriteHandler> _backgroundHandler;
    engine::ObjectRef<SpriteHandler> _iconSprite;
    engine::SpriteRef _defaultSprite;
    engine::SpriteRef _activateSprite;
    bool _activated = false;
};

}  // namespace zefo
