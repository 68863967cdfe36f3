/*
 * Switches a button between two looks. ActivateButton and DeactivateButton each pass a sprite, an
 * icon colour and an icon height to ShowLook and then set the flag that Activated reports. A
 * missing background or icon is skipped, and the flag changes all the same.
 */
#include "scene_common/SpeedButtonHandler.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderResources.h"

namespace zefo {

void SpeedButtonHandler::ActivateButton() {
    ShowLook(_activateSprite, ACTIVE_ICON_COLOR, ACTIVE_ICON_Y);
    _activated = true;
}

void SpeedButtonHandler::DeactivateButton() {
    ShowLook(_defaultSprite, INACTIVE_ICON_COLOR, 0.0f);
    _activated = false;
}

void SpeedButtonHandler::ShowLook(const engine::SpriteRef& background, engine::Color iconColor,
                                  float iconY) {
    if (SpriteHandler* handler = _backgroundHandler.Get()) {
        handler->SetSprite(engine::RenderResources::Get().Resolve(background), false);
    }
    if (SpriteHandler* icon = _iconSprite.Get()) {
        icon->AddColor(iconColor);
        // The height is absolute, so activating twice doesn't sink the icon further; x becomes 0
        // and only z stays as placed.
        const float z = icon->transform()->localPosition().z;
        icon->transform()->SetLocalPosition({0.0f, iconY, z});
    }
}

void SpeedButtonHandler::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("backgroundHandler", _backgroundHandler);
    binder.Field("iconSprite", _iconSprite);
    binder.Field("defaultSprite", _defaultSprite);
    binder.Field("activateSprite", _activateSprite);
}

}  // namespace zefo
