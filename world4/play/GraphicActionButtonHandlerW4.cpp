/*
 * Gives a button its pressed look by swapping the background sprite and shifting, scaling and
 * optionally swapping its icons. Start merges the template's parallel lists into one entry per
 * icon and then registers for the two switch events. OnCommand picks out the events meant for its
 * own button and passes them to Switch. The icon changes are relative, so each press must be
 * undone by exactly one release, which _isPressed ensures.
 */
#include "world4/play/GraphicActionButtonHandlerW4.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderResources.h"
#include "framework/GameEngine.h"
#include "framework/ObjectCommand.h"

namespace zefo {

void GraphicActionButtonHandlerW4::Start() {
    GameObjectHandler::Start();
    // Built before the listeners are registered: a switch handled with an empty list would set
    // _isPressed without moving any icon.
    BuildIconProperties();
    EventManager& events = GameEngine::INSTANCE().EventManager();
    events.RegisterEventCommandListener(SWITCH_ON, *this);
    events.RegisterEventCommandListener(SWITCH_OFF, *this);
}

void GraphicActionButtonHandlerW4::OnCommand(const std::string& eventName, const std::string&,
                                             const std::any& objectCommand) {
    const GameObjectHandler* button = ObjectPointerAs<GameObjectHandler>(objectCommand);
    // The null test matters when the button reference is unset, since a command without an object
    // would otherwise match it.
    if (button == nullptr || button != _gameObjectHandler.Get()) {
        return;
    }
    Switch(eventName == SWITCH_ON);
}

void GraphicActionButtonHandlerW4::Switch(bool on) {
    // Twice on would push the icons further.
    if (on == _isPressed) {
        return;
    }
    _isPressed = on;
    if (BackgroundSpriteHandler* background = _backgroundSpriteHandler.Get()) {
        background->ChangeSprite(on ? BackgroundSpriteHandler::Interaction::Pressed
                                    : BackgroundSpriteHandler::Interaction::Default);
    }
    // Offset and scale are added on press and subtracted on release. An icon at x 2 with offset
    // 0.5 goes to 2.5 and back to 2; a scale of 1 with a pressed scale of -0.1 becomes 0.9, then 1
    // again.
    const float sign = on ? 1.0f : -1.0f;
    for (const GraphicActionButtonIconProperties& properties : _iconProperties) {
        SpriteHandler* icon = properties._iconSpriteHandler.Get();
        if (icon == nullptr) {
            continue;
        }
        engine::Transform* transform = icon->transform();
        transform->SetPosition(transform->position() + properties._iconPressedOffset * sign);
        transform->SetLocalScale(transform->localScale() + properties._iconPressedScale * sign);
        // Both pictures are needed, or an icon could change on press and have nothing to change
        // back to.
        if (!properties._iconSpriteDefault.IsEmpty() && !properties._iconSpritePressed.IsEmpty()) {
            const engine::SpriteRef& picture =
                on ? properties._iconSpritePressed : properties._iconSpriteDefault;
            icon->SetSprite(engine::RenderResources::Get().Resolve(picture), false);
        }
    }
}

void GraphicActionButtonHandlerW4::BuildIconProperties() {
    // The icon list sets the length. Surplus entries in the other lists are ignored, and the index
    // checks below leave the defaults where a list is shorter.
    _iconProperties.assign(_iconSpriteHandlers.size(), {});
    for (std::size_t i = 0; i < _iconSpriteHandlers.size(); ++i) {
        GraphicActionButtonIconProperties& properties = _iconProperties[i];
        properties._iconSpriteHandler = _iconSpriteHandlers[i];
        if (i < _iconPressedOffsets.size()) {
            properties._iconPressedOffset = _iconPressedOffsets[i];
        }
        if (i < _iconPressedScales.size()) {
            properties._iconPressedScale = _iconPressedScales[i];
        }
        if (i < _iconSpritesDefault.size()) {
            properties._iconSpriteDefault = _iconSpritesDefault[i];
        }
        if (i < _iconSpritesPressed.size()) {
            properties._iconSpritePressed = _iconSpritesPressed[i];
        }
    }
}

void GraphicActionButtonHandlerW4::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("gameObjectHandler", _gameObjectHandler);
    binder.Field("backgroundSpriteHandler", _backgroundSpriteHandler);
    binder.Field("iconSpriteHandlers", _iconSpriteHandlers);
    binder.Field("iconPressedOffsets", _iconPressedOffsets);
    binder.Field("iconPressedScales", _iconPressedScales);
    binder.Field("iconSpritesDefault", _iconSpritesDefault);
    binder.Field("iconSpritesPressed", _iconSpritesPressed);
}

}  // namespace zefo
