/*
 * Sends a tap on the sticker button to the listeners first, then flips its picture only when none
 * of them set it during the event.
 */
#include "world4/play/ActionStickerButtonHandlerW4.h"

#include "engine/render/RenderResources.h"

namespace zefo {

void ActionStickerButtonHandlerW4::OnActionButtonClick(const std::optional<std::string>&) {
    const bool wasPressed = _isPressed;
    // Cleared before the event, because SetSpriteIconAction sets it again when a listener calls it
    // while Raise runs.
    _pictureSet = false;
    Raise(ADD_NEW_ACTION);
    // A listener that knows whether the sticker was taken sets the picture itself.
    if (!_pictureSet) {
        // A pressed button passes true here, so it returns to its first picture and _isPressed
        // becomes false.
        SetSpriteIconAction(wasPressed);
    }
}

void ActionStickerButtonHandlerW4::SetSpriteIconAction(bool defaultState) {
    _pictureSet = true;
    _isPressed = !defaultState;
    if (SpriteHandler* icon = _iconAction.Get()) {
        icon->SetSprite(engine::RenderResources::Get().Resolve(defaultState ? _spriteIconAction1
                                                                            : _spriteIconAction2),
                        false);
    }
}

void ActionStickerButtonHandlerW4::Bind(engine::FieldBinder& binder) {
    ActionButtonHandlerW4::Bind(binder);
    binder.Field("spriteIconAction1", _spriteIconAction1);
    binder.Field("spriteIconAction2", _spriteIconAction2);
}

}  // namespace zefo
