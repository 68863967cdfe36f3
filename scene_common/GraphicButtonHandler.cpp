/*
 * Gives an event button a look that goes on at a primary touch start and comes off at the exit
 * that follows. Both touch methods pass the event to EventButtonHandler first, then use _pressed
 * to let real changes alone through to ShowPressed. That method is virtual, so a derived button
 * can add parts of its own to the same change.
 */
#include "scene_common/GraphicButtonHandler.h"

#include "engine/core/Transform.h"

namespace zefo {

bool GraphicButtonHandler::OnTouchStart(engine::Vector2 position,
                                        InteractionSource interactionSource,
                                        const std::optional<std::string>& interactableCommand) {
    const bool accepted =
        EventButtonHandler::OnTouchStart(position, interactionSource, interactableCommand);
    // The base's answer is returned but does not gate the look.
    if (interactionSource == InteractionSource::PRIMARY && !_pressed) {
        _pressed = true;
        ShowPressed(true);
    }
    return accepted;
}

bool GraphicButtonHandler::OnTouchExit(InteractionSource interactionSource,
                                       const std::optional<std::string>& interactableCommand) {
    const bool accepted = EventButtonHandler::OnTouchExit(interactionSource, interactableCommand);
    // An exit with no start before it is skipped, as it would subtract an offset that was never
    // added.
    if (interactionSource == InteractionSource::PRIMARY && _pressed) {
        _pressed = false;
        ShowPressed(false);
    }
    return accepted;
}

void GraphicButtonHandler::ShowPressed(bool pressed) {
    if (BackgroundSpriteHandler* background = _backgroundSpriteHandler.Get()) {
        background->ChangeSprite(pressed ? BackgroundSpriteHandler::Interaction::Pressed
                                         : BackgroundSpriteHandler::Interaction::Default);
    }
    if (SpriteHandler* icon = _iconSpriteHandler.Get()) {
        engine::Transform* transform = icon->transform();
        // Release subtracts what the press added: with an offset of y -4, an icon at y 10 goes to
        // 6 and back to 10. The offset and scale must therefore stay unchanged while pressed.
        const float sign = pressed ? 1.0f : -1.0f;
        transform->SetPosition(transform->position() + _iconPressedOffset * sign);
        transform->SetLocalScale(transform->localScale() + _iconPressedScale * sign);
    }
}

void GraphicButtonHandler::Bind(engine::FieldBinder& binder) {
    EventButtonHandler::Bind(binder);
    binder.Field("backgroundSpriteHandler", _backgroundSpriteHandler);
    binder.Field("iconSpriteHandler", _iconSpriteHandler);
    binder.Field("iconPressedOffset", _iconPressedOffset);
    binder.Field("iconPressedScale", _iconPressedScale);
}

}  // namespace zefo
