/*
 * Turns primary touch exits into an on/off state and draws it on two backgrounds and an icon.
 * Start records the icon's rest pose, OnTouchExit flips the state, and Switch builds the look from
 * that pose. The icon must therefore be set before Start runs, and Switch called after it.
 */
#include "scene_common/GraphicSwitchHandler.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderResources.h"

namespace zefo {

void GraphicSwitchHandler::Start() {
    EventButtonHandler::Start();
    if (const SpriteHandler* icon = _iconSpriteHandler.Get()) {
        _defaultIconPosition = icon->transform()->localPosition();
        _defaultIconScale = icon->transform()->localScale();
    }
}

bool GraphicSwitchHandler::OnTouchExit(InteractionSource interactionSource,
                                       const std::optional<std::string>& interactableCommand) {
    const bool accepted = EventButtonHandler::OnTouchExit(interactionSource, interactableCommand);
    // Toggling waits for the exit, so a touch start alone changes nothing here; the base's answer
    // does not gate it.
    if (interactionSource == InteractionSource::PRIMARY) {
        Switch(!_isSwitched);
    }
    return accepted;
}

void GraphicSwitchHandler::Switch(bool isSwitched) {
    _isSwitched = isSwitched;
    const auto look = isSwitched ? BackgroundSpriteHandler::Interaction::Pressed
                                 : BackgroundSpriteHandler::Interaction::Default;
    // Either background may be unset, so each is checked separately.
    for (const auto& background : {_backgroundSpriteHandler, _backgroundIconSpriteHandler}) {
        if (BackgroundSpriteHandler* handler = background.Get()) {
            handler->ChangeSprite(look);
        }
    }
    SpriteHandler* icon = _iconSpriteHandler.Get();
    if (icon == nullptr) {
        return;
    }
    engine::Transform* transform = icon->transform();
    // From the rest pose each time, so repeated switching cannot drift.
    transform->SetLocalPosition(_defaultIconPosition);
    transform->SetLocalScale(_defaultIconScale);
    if (isSwitched) {
        // The rest pose has to be restored before this line, because the world position read here
        // is the base for the offset. With a rest scale of 1 and a pressed scale of 0.2, switching
        // on twice gives 1.2 both times, not 1.4.
        transform->SetPosition(transform->position() + _iconPressedOffset);
        transform->SetLocalScale(_defaultIconScale + _iconPressedScale);
    }
    // With just one sprite set, the icon could change on one switch and have nothing to change
    // back to.
    if (!_iconSpriteDefault.IsEmpty() && !_iconSpritePressed.IsEmpty()) {
        icon->SetSprite(engine::RenderResources::Get().Resolve(isSwitched ? _iconSpritePressed
                                                                          : _iconSpriteDefault),
                        false);
    }
}

void GraphicSwitchHandler::Bind(engine::FieldBinder& binder) {
    EventButtonHandler::Bind(binder);
    binder.Field("backgroundSpriteHandler", _backgroundSpriteHandler);
    binder.Field("backgroundIconSpriteHandler", _backgroundIconSpriteHandler);
    binder.Field("iconSpriteHandler", _iconSpriteHandler);
    binder.Field("iconPressedOffset", _iconPressedOffset);
    binder.Field("iconPressedScale", _iconPressedScale);
    binder.Field("iconSpriteDefault", _iconSpriteDefault);
    binder.Field("iconSpritePressed", _iconSpritePressed);
}

}  // namespace zefo
