#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ConfigDict.h"
#include "world4/task/ProgramTypes.h"

namespace zefo {

// One of the twelve action buttons a task can offer, in the order of the editor's toggles.
struct ActionButtonKind {
    std::string_view toggleName;
    // Folder of its template under SceneW4Play/Prefabs/ActionButtons.
    std::string_view folder;
    ActionEnum action;
    std::optional<ProcedureNameEnum> procedure;

    // "SceneW4Play/Prefabs/ActionButtons/<folder>/Primary".
    std::string PrefabReference() const;
};

inline constexpr std::array<ActionButtonKind, 12> ACTION_BUTTON_KINDS = {{
    {"ToggleActionTurnLeft", "ButtonTurnLeft", ActionEnum::RotateLeft, std::nullopt},
    {"ToggleActionForward", "ButtonForward", ActionEnum::Forward, std::nullopt},
    {"ToggleActionJump", "ButtonJump", ActionEnum::Jump, std::nullopt},
    {"ToggleActionTurnRight", "ButtonTurnRight", ActionEnum::RotateRight, std::nullopt},
    {"ToggleActionSticker", "ButtonSticker", ActionEnum::Sticker, std::nullopt},
    {"ToggleActionPenColor", "ButtonPenColor", ActionEnum::SetPenColor, std::nullopt},
    {"ToggleActionPenWidth", "ButtonPenWidth", ActionEnum::SetPenWidth, std::nullopt},
    {"ToggleActionStamp", "ButtonStamp", ActionEnum::SetStamp, std::nullopt},
    {"ToggleActionFill", "ButtonFill", ActionEnum::SetFill, std::nullopt},
    {"ToggleActionProcedure1", "ButtonProcedure1", ActionEnum::Procedure, ProcedureNameEnum::Proc1},
    {"ToggleActionProcedure2", "ButtonProcedure2", ActionEnum::Procedure, ProcedureNameEnum::Proc2},
    {"ToggleActionProcedure3", "ButtonProcedure3", ActionEnum::Procedure, ProcedureNameEnum::Proc3},
}};

// The index in ACTION_BUTTON_KINDS of a toggle name, or none.
std::optional<std::size_t> FindActionButtonKind(std::string_view toggleName);

// The options of the buttons, indexed as the editor's parameter toggles.
enum class ActionButtonParam : std::size_t {
    SetStamp = 0,         // "set-stamp" of the stamp button
    SetFill = 1,          // "set-fill" of the fill button
    PenRandomColor = 2,   // "random-color-option" of the pen colour button
    FillRandomColor = 3,  // "random-color-option" of the fill button
};
inline constexpr std::size_t ACTION_BUTTON_PARAM_COUNT = 4;

// One child of the "action-buttons" node, as a button reads its options.
struct ActionButtonRecord {
    // The editor's toggle for the button; the play scene takes the action from the template.
    std::optional<std::string> toggleName;
    std::optional<std::string> prefabReference;
    bool randomColorOption = false;
    bool setStamp = false;
    bool setFill = false;

    // Every key optional, options false when absent; a "toggle-name" that is not one of
    // ACTION_BUTTON_KINDS throws GameException.
    static ActionButtonRecord Read(const ConfigDict& record);
};

// Which buttons a task offers and with which options: the state of the editor's toggles.
struct ActionButtonsSelection {
    std::array<bool, ACTION_BUTTON_KINDS.size()> buttons{};
    std::array<bool, ACTION_BUTTON_PARAM_COUNT> params{};

    bool Param(ActionButtonParam param) const { return params[static_cast<std::size_t>(param)]; }
    bool& Param(ActionButtonParam param) { return params[static_cast<std::size_t>(param)]; }

    // From an "action-buttons" node: each child (none without "children") switches on the
    // button of its "toggle-name" (required) and sets its options; "set-fill" is required for the
    // fill button, the other options default to false. An unknown toggle name throws GameException.
    static ActionButtonsSelection Read(const ConfigDict& actionButtonsNode);
    // The "action-buttons" node: {"cls": "game-object", "name": "ActionButtons", "children"},
    // one child per button that is on, in toggle order; each child holds its options, then
    // "prefab-reference" and "toggle-name". The pen colour button writes "random-color-option",
    // the stamp button "set-stamp", the fill button "set-fill" and, only when that is true,
    // "random-color-option".
    ConfigDict Write() const;

    bool operator==(const ActionButtonsSelection&) const = default;
};

}  // namespace zefo
