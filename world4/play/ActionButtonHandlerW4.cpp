/*
 * Gives an action button its basic behaviour: its picture, its enabled look and the event raised
 * on a tap. Start picks a localized picture for the two turn actions, and SetEnabled stores a
 * state that Tint later reads, so recolouring keeps the right alpha. The touch methods are hooks
 * for derived buttons, which can use the protected helpers for raising events, tinting, showing
 * parts and decoding picker options.
 */
#include "world4/play/ActionButtonHandlerW4.h"

#include "engine/input/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/EventTrigger.h"
#include "framework/SpriteInteractableHandler.h"
#include "framework/SpriteManager.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/PathsW4.h"
#include "world4/play/GraphicButtonWithParamHandler.h"

namespace zefo {

void ActionButtonHandlerW4::CheckAndAddComponents() {
    GameObjectHandler::CheckAndAddComponents();
    _graphicsButtonHandler = gameObject()->GetComponent<GraphicButtonWithParamHandler>();
}

void ActionButtonHandlerW4::Start() {
    GameObjectHandler::Start();
    gameObject()->SetName("ActionButton");
    if (_actionType != ActionEnum::RotateLeft && _actionType != ActionEnum::RotateRight) {
        return;
    }
    SpriteHandler* icon = _iconAction.Get();
    if (icon == nullptr) {
        return;
    }
    // The sprite name joins action and language: RotateLeft with language code "en" looks for
    // "RotateLeft_en". The first sprite with exactly that name is used.
    const std::string name = std::string(EnumName(_actionType)) + "_" +
                             LocalizationManager::INSTANCE().GetLanguageCode();
    for (const engine::SpritePtr& sprite : SpriteManager::INSTANCE().GetOrLoadSprites(
             PathsW4::Paths::LOCALIZED_ACTIONS_ICONS_ROTATE)) {
        if (sprite->Name() == name) {
            icon->SetSprite(sprite, true);
            return;
        }
    }
    // A language without its own picture keeps the template's plain arrow.
}

void ActionButtonHandlerW4::SetSortingLayer(const std::string& sortingLayer) {
    // Renderers directly: pickers wait inactive, and their sprites must follow too.
    for (engine::SpriteRenderer* sprite :
         gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->SetSortingLayerName(sortingLayer);
    }
}

void ActionButtonHandlerW4::SetEnabled(bool isEnabled) {
    // Stored as well as applied, because Tint needs it for colours set afterwards.
    _isEnabled = isEnabled;
    for (engine::SpriteRenderer* sprite :
         gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::Color color = sprite->color();
        // Only alpha changes; red, green and blue stay, so a tint given earlier survives disabling
        // and enabling.
        color.a = isEnabled ? 1.0f : DISABLED_ALPHA;
        sprite->SetColor(color);
    }
    // The touch areas are fitted when started; fit them now, or a button disabled while set up
    // would get fresh, enabled ones later.
    for (SpriteInteractableHandler* interactable :
         gameObject()->GetComponentsInChildren<SpriteInteractableHandler>(true)) {
        interactable->InitStart();
    }
    for (engine::Collider2D* collider :
         gameObject()->GetComponentsInChildren<engine::Collider2D>(true)) {
        collider->SetEnabled(isEnabled);
    }
}

void ActionButtonHandlerW4::OnActionButtonClick(const std::optional<std::string>&) {
    // The event command is left empty; listeners learn which button it was from the object sent
    // along.
    Raise(ADD_NEW_ACTION);
}

// This and the next two hooks are empty, so a button that overrides none of them acts on the tap
// alone.
void ActionButtonHandlerW4::OnActionButtonTouchStart(const std::optional<std::string>&) {}

void ActionButtonHandlerW4::OnActionButtonTouchEnd(const std::optional<std::string>&) {}

void ActionButtonHandlerW4::OnActionButtonTouchExitOutside(const std::optional<std::string>&) {}

engine::SpritePtr ActionButtonHandlerW4::GetIconActionSprite() const {
    const SpriteHandler* icon = _iconAction.Get();
    // A button without an icon yields a null sprite, which callers have to expect.
    return icon != nullptr ? icon->GetSprite() : nullptr;
}

void ActionButtonHandlerW4::Raise(const std::string& eventName, const std::string& eventCommand) {
    TriggerNodeEvent(eventName, eventCommand, this);
}

void ActionButtonHandlerW4::SetGraphicPressed(bool isPressed) {
    // Buttons without the parameter graphics component skip this silently.
    if (GraphicButtonWithParamHandler* graphics = _graphicsButtonHandler.Get()) {
        graphics->SetPressed(isPressed);
    }
}

void ActionButtonHandlerW4::Tint(SpriteHandler* sprite, engine::Color color) const {
    if (sprite != nullptr) {
        // The alpha passed in is replaced, so a tint cannot make a disabled button look enabled.
        color.a = _isEnabled ? 1.0f : DISABLED_ALPHA;
        sprite->AddColor(color);
    }
}

void ActionButtonHandlerW4::SetActive(GameObjectHandler* handler, bool active) {
    if (handler != nullptr) {
        handler->gameObject()->SetActive(active);
    }
}

bool ActionButtonHandlerW4::IsActive(const GameObjectHandler* handler) {
    // A missing handler counts as inactive, matching SetActive, which ignores one.
    return handler != nullptr && handler->gameObject()->activeSelf();
}

std::optional<int> ActionButtonHandlerW4::OptionNumber(const std::string& command,
                                                       const std::string& prefix) {
    // Exactly one character must follow the prefix. With prefix "width-" (6 characters), "width-3"
    // has 7 and gives 3, while "width-12" has 8 and gives none.
    if (command.size() != prefix.size() + 1 || command.compare(0, prefix.size(), prefix) != 0) {
        return std::nullopt;
    }
    const char digit = command.back();
    if (digit < '0' || digit > '9') {
        return std::nullopt;
    }
    return digit - '0';
}

void ActionButtonHandlerW4::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("iconAction", _iconAction);
    binder.Field("backgroundHandler", _backgroundHandler);
    // The action travels as its member name: filled from the current value for writing, parsed
    // back below when reading. An unknown name is reported to the binder and leaves _actionType as
    // it was.
    std::string action(EnumName(_actionType));
    binder.Field("actionType", action);
    if (binder.IsReading()) {
        if (const auto parsed = TryParseEnum<ActionEnum>(action)) {
            _actionType = *parsed;
        } else {
            binder.Fail("actionType", "unknown action \"" + action + "\"");
        }
    }
}

}  // namespace zefo
