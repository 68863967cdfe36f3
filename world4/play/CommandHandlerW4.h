#pragma once

#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/SortingGroup.h"
#include "framework/GameObjectHandler.h"
#include "framework/SpriteHandler.h"
#include "world4/task/CommandRecord.h"
#include "world4/task/ProgramTypes.h"

namespace zefo {

// One command icon in a container of a program panel. Made from an action button when the
// player adds a command, or from a command record of a task file. Template fields: "icon"
// (the action picture), "sortingGroup".
class CommandHandlerW4 : public GameObjectHandler {
public:
    enum class CommandAnimation : int { Incorrect = 0, Destroy = 1, Select = 2 };

    // Animator parameters of the command template.
    static constexpr const char* ANIM_SELECT = "onSelect";
    static constexpr const char* ANIM_INCORRECT = "onIncorrect";
    static constexpr const char* ANIM_DESTROY = "onDestroy";

    // The node's components, then the animator below the command.
    void CheckAndAddComponents() override;
    // Names the object "Command".
    void Start() override;

    // From an action button: the button's picture and tint become the icon's.
    void Initialize(ActionEnum actionType, const SpriteHandler* iconHandler,
                    std::optional<ProcedureNameEnum> procedureName);
    // The same with a picture loaded by reference (robot-drag commands).
    void Initialize(ActionEnum actionType, const std::string& iconSpriteReference,
                    std::optional<ProcedureNameEnum> procedureName);
    // From a command record; rotations take the localised picture whatever the record names.
    void Initialize(const ConfigDict& configurationDict) override;
    // The same from a record already read (a panel showing its program again).
    virtual void ApplyRecord(const CommandRecord& record);
    // The command record (the same keys a task file holds).
    ConfigDict SaveStatus() override;
    // What SaveStatus writes, as a record.
    virtual CommandRecord Record() const;

    // The procedure name when set, else the action name.
    virtual std::string ToString() const;

    void SetAnimation(CommandAnimation commandAnimation, bool isOn);
    // Plays the select (or, with incorrect, the incorrect) animation only when the state changes.
    void SetSelect(bool select, bool incorrect);
    bool Select() const { return _isSelected; }
    // Every 2D collider below the command.
    void SetInteractable(bool interactable);
    // The sorting group and every sprite below the command.
    void SetSortingLayer(const std::string& sortingLayer);

    ActionEnum ActionType() const { return _actionType; }
    std::optional<ProcedureNameEnum> ProcedureName() const { return _procedureName; }
    SpriteHandler* Icon() const { return _icon.Get(); }
    engine::Animator* Animator() const { return _animator.Get(); }

    void Bind(engine::FieldBinder& binder) override;

protected:
    // The picture name the icon's object took, joined to the action-icon folder.
    static std::string ActionIconReference(const SpriteHandler* icon);
    // Copies picture and tint of source into target (nothing for a null one).
    static void CopyPicture(SpriteHandler* target, const SpriteHandler* source);

    ActionEnum _actionType = ActionEnum::Forward;
    std::optional<ProcedureNameEnum> _procedureName;
    engine::ObjectRef<SpriteHandler> _icon;
    engine::ObjectRef<engine::SortingGroup> _sortingGroup;
    engine::ObjectRef<engine::Animator> _animator;
    bool _isSelected = false;

private:
    void LoadLocalizedRotationIcon();
};

}  // namespace zefo
