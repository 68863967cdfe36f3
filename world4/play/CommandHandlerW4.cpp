/*
 * Keeps one command's action, optional procedure name, picture and tint, and turns them into a
 * record and back. The Initialize overloads fill these from a button, a picture reference or a
 * dictionary, the last by way of ApplyRecord. Record reads the same state back and SaveStatus
 * writes it, so an icon can be dropped and an equal one built later. Selection, collider and layer
 * calls change how the icon looks or reacts and do not enter the record.
 */
#include "world4/play/CommandHandlerW4.h"

#include "engine/input/Collider2D.h"
#include "framework/SpriteManager.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/PathsW4.h"
#include "world4/task/CommandIconReferences.h"

namespace zefo {

void CommandHandlerW4::CheckAndAddComponents() {
    GameObjectHandler::CheckAndAddComponents();
    _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void CommandHandlerW4::Start() {
    GameObjectHandler::Start();
    gameObject()->SetName("Command");
}

void CommandHandlerW4::Initialize(ActionEnum actionType, const SpriteHandler* iconHandler,
                                  std::optional<ProcedureNameEnum> procedureName) {
    _actionType = actionType;
    CopyPicture(_icon.Get(), iconHandler);
    _procedureName = procedureName;
}

void CommandHandlerW4::Initialize(ActionEnum actionType, const std::string& iconSpriteReference,
                                  std::optional<ProcedureNameEnum> procedureName) {
    _actionType = actionType;
    if (SpriteHandler* icon = _icon.Get()) {
        icon->SetSprite(iconSpriteReference, true);
    }
    _procedureName = procedureName;
}

void CommandHandlerW4::Initialize(const ConfigDict& configurationDict) {
    // Taken before the base Initialize runs and put back when the dictionary has no "name" key, so
    // a plain command record leaves the object's name as it was.
    const std::string name = gameObject()->name();
    GameObjectHandler::Initialize(configurationDict);
    if (!configurationDict.contains("name")) {
        gameObject()->SetName(name);
    }
    // Read as a whole first, so a bad record changes nothing.
    ApplyRecord(CommandRecord::Read(configurationDict));
}

void CommandHandlerW4::ApplyRecord(const CommandRecord& record) {
    // Set before the picture is chosen, because LoadLocalizedRotationIcon builds the picture name
    // from _actionType.
    _actionType = record.actionType;
    _procedureName = record.procedureName;
    SpriteHandler* icon = _icon.Get();
    if (record.IsRotation()) {
        LoadLocalizedRotationIcon();
    } else if (icon != nullptr) {
        icon->SetSprite(record.iconReference, true);
    }
    if (icon != nullptr) {
        icon->AddColor(record.iconColor);
    }
}

void CommandHandlerW4::LoadLocalizedRotationIcon() {
    SpriteHandler* icon = _icon.Get();
    if (icon == nullptr) {
        return;
    }
    // The action's enum name, an underscore and the language code; for the code "en" the name ends
    // in "_en".
    const std::string name = std::string(EnumName(_actionType)) + "_" +
                             LocalizationManager::INSTANCE().GetLanguageCode();
    for (const engine::SpritePtr& sprite : SpriteManager::INSTANCE().GetOrLoadSprites(
             PathsW4::Paths::LOCALIZED_ACTIONS_ICONS_ROTATE)) {
        if (sprite->Name() == name) {
            icon->SetSprite(sprite, true);
            return;
        }
    }
    // A language without its own picture shows the plain arrow.
    const char* plain = _actionType == ActionEnum::RotateLeft ? "ActionIcons_7" : "ActionIcons_8";
    // RotateLeft gives ActionIcons_7 and any other action ActionIcons_8, so this must be reached
    // for rotations only, as ApplyRecord sees to.
    icon->SetSprite(PathsW4::JoinPath({PathsW4::Paths::COMMAND_ICON_TEXTURE, plain}), true);
}

CommandRecord CommandHandlerW4::Record() const {
    CommandRecord record;
    record.actionType = _actionType;
    record.procedureName = _procedureName;
    if (record.IsRotation()) {
        // A rotation stores this fixed reference and not the picture on show, so a record saved in
        // one language takes the picture of the current one when it is applied.
        record.iconReference = std::string(CommandIconReferences::LOCALIZED_ACTIONS_ICONS_ROTATE);
    } else {
        record.iconReference = ActionIconReference(_icon.Get());
    }
    if (const SpriteHandler* icon = _icon.Get()) {
        record.iconColor = icon->GetColor();
    }
    return record;
}

ConfigDict CommandHandlerW4::SaveStatus() {
    return Record().Write();
}

std::string CommandHandlerW4::ToString() const {
    return std::string(_procedureName ? EnumName(*_procedureName) : EnumName(_actionType));
}

void CommandHandlerW4::SetAnimation(CommandAnimation commandAnimation, bool isOn) {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) {
        return;
    }
    switch (commandAnimation) {
        case CommandAnimation::Incorrect:
            // The two flags exclude each other: the other one is cleared even when isOn is false,
            // so switching either animation off leaves both off.
            animator->SetBool(ANIM_SELECT, false);
            animator->SetBool(ANIM_INCORRECT, isOn);
            return;
        case CommandAnimation::Destroy:
            // A trigger has no off state, so isOn has no effect for Destroy.
            animator->SetTrigger(ANIM_DESTROY);
            return;
        case CommandAnimation::Select:
            animator->SetBool(ANIM_INCORRECT, false);
            animator->SetBool(ANIM_SELECT, isOn);
            return;
    }
    // Each case above returns, so only a value outside the enum gets here.
    throw NotProcessedEnumTypeException("CommandAnimation",
                                        std::to_string(static_cast<int>(commandAnimation)));
}

void CommandHandlerW4::SetSelect(bool select, bool incorrect) {
    // Only a change of select plays anything: a second call with true does nothing even if
    // incorrect differs. Deselecting clears both animator flags whichever incorrect value is
    // passed.
    if (select != _isSelected) {
        SetAnimation(incorrect ? CommandAnimation::Incorrect : CommandAnimation::Select, select);
    }
    _isSelected = select;
}

void CommandHandlerW4::SetInteractable(bool interactable) {
    for (engine::Collider2D* collider :
         gameObject()->GetComponentsInChildren<engine::Collider2D>(true)) {
        collider->SetEnabled(interactable);
    }
}

void CommandHandlerW4::SetSortingLayer(const std::string& sortingLayer) {
    if (engine::SortingGroup* group = _sortingGroup.Get()) {
        group->SetSortingLayerName(sortingLayer);
    }
    // Renderers directly: the highlight pictures wait inactive until their animation.
    for (engine::SpriteRenderer* sprite :
         gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->SetSortingLayerName(sortingLayer);
    }
}

std::string CommandHandlerW4::ActionIconReference(const SpriteHandler* icon) {
    if (icon == nullptr) {
        return std::string(CommandIconReferences::COMMAND_ICON_TEXTURE);
    }
    // The name of the icon's object stands for the picture, so renaming that object changes what
    // Record saves.
    return PathsW4::JoinPath({PathsW4::Paths::COMMAND_ICON_TEXTURE, icon->gameObject()->name()});
}

void CommandHandlerW4::CopyPicture(SpriteHandler* target, const SpriteHandler* source) {
    if (target == nullptr || source == nullptr) {
        return;
    }
    target->SetSprite(source->GetSprite(), true);
    target->AddColor(source->GetColor());
}

void CommandHandlerW4::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("icon", _icon);
    binder.Field("sortingGroup", _sortingGroup);
}

}  // namespace zefo
