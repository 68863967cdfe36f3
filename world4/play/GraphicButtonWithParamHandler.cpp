/*
 * Switches a button between its resting and pressed look by swapping the background picture and
 * shifting the icons. The shift is relative to where each icon stands, so every press has to be
 * undone by one release with the same values.
 */
#include "world4/play/GraphicButtonWithParamHandler.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderResources.h"

namespace zefo {

void GraphicButtonWithParamHandler::SetPressed(bool isPressed) {
    if (isPressed == _isPressed) {
        return;
    }
    _isPressed = isPressed;
    if (SpriteHandler* background = _backgroundSpriteHandler.Get()) {
        const engine::SpriteRef& picture =
            isPressed ? _pressedBackgroundSprite : _defaultBackgroundSprite;
        // A picture that doesn't resolve leaves the old background in place, while the icons still
        // move.
        if (engine::SpritePtr sprite = engine::RenderResources::Get().Resolve(picture)) {
            background->SetSprite(sprite, false);
        }
    }
    // With a pressed scale of -0.1, an icon at 1.0 goes to 0.9 and back to 1.0 on release.
    // Changing the offset, scale or icon list while pressed would break that return.
    const float sign = isPressed ? 1.0f : -1.0f;
    for (const auto& reference : _iconSpritesHandlers) {
        if (SpriteHandler* icon = reference.Get()) {
            engine::Transform* transform = icon->transform();
            transform->SetPosition(transform->position() + _iconPressedOffset * sign);
            transform->SetLocalScale(transform->localScale() + _iconPressedScale * sign);
        }
    }
}

void GraphicButtonWithParamHandler::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("iconSpritesHandlers", _iconSpritesHandlers);
    binder.Field("iconPressedOffset", _iconPressedOffset);
    binder.Field("iconPressedScale", _iconPressedScale);
    binder.Field("defaultBackgroundSprite", _defaultBackgroundSprite);
    binder.Field("pressedBackgroundSprite", _pressedBackgroundSprite);
    binder.Field("backgroundSpriteHandler", _backgroundSpriteHandler);
}

}  // namespace zefo
