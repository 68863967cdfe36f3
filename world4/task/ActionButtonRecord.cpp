/*
 * Turns the task file's node of action buttons into on/off flags with options, and back. Reading
 * and writing meet at a button's index in ACTION_BUTTON_KINDS: a toggle name is looked up to get
 * the index, and that index then selects both the flag and the kind. Names outside the table end
 * in GameException before an index is used. Writing walks the table, so the children come out in
 * table order, whatever order they were read in.
 */
#include "world4/task/ActionButtonRecord.h"

#include "framework/GameException.h"
#include "framework/StringFormat.h"
#include "world4/task/TaskFileValues.h"

namespace zefo {

namespace tfv = TaskFileValues;

namespace {

constexpr std::string_view ACTION_BUTTONS_ROOT = "SceneW4Play/Prefabs/ActionButtons";

// Callers subscript arrays with the result without a check of their own, so a failed lookup has to
// leave by exception here.
std::size_t KindIndexOrThrow(const std::string& toggleName) {
    if (const auto index = FindActionButtonKind(toggleName)) {
        return *index;
    }
    throw GameException(FormatMessage(
        "value under key (toggle-name) is not an action button, found (\"{0}\")", {toggleName}));
}

}  // namespace

std::string ActionButtonKind::PrefabReference() const {
    return std::string(ACTION_BUTTONS_ROOT) + "/" + std::string(folder) + "/Primary";
}

// The comparison is exact, including case: "ToggleActionJump" gives 2, "toggleactionjump" gives
// none.
std::optional<std::size_t> FindActionButtonKind(std::string_view toggleName) {
    for (std::size_t i = 0; i < ACTION_BUTTON_KINDS.size(); ++i) {
        if (ACTION_BUTTON_KINDS[i].toggleName == toggleName) {
            return i;
        }
    }
    return std::nullopt;
}

ActionButtonRecord ActionButtonRecord::Read(const ConfigDict& record) {
    ActionButtonRecord button;
    button.toggleName = tfv::ReadOptionalText(record, "toggle-name");
    if (button.toggleName) {
        // Called for its exception alone; the index is dropped. A record without a name skips the
        // check and stays valid.
        KindIndexOrThrow(*button.toggleName);
    }
    button.prefabReference = tfv::ReadOptionalText(record, "prefab-reference");
    button.randomColorOption = tfv::ReadBool(record, "random-color-option", false);
    button.setStamp = tfv::ReadBool(record, "set-stamp", false);
    button.setFill = tfv::ReadBool(record, "set-fill", false);
    return button;
}

ActionButtonsSelection ActionButtonsSelection::Read(const ConfigDict& actionButtonsNode) {
    ActionButtonsSelection selection;
    const ConfigList children =
        tfv::ReadOptionalList(actionButtonsNode, "children").value_or(ConfigList{});
    for (const ConfigDict& record : children) {
        // A repeated toggle name lands on the same index, so the last child decides the options.
        // Two stamp children, the first with "set-stamp" true and the second without the key,
        // leave SetStamp false.
        const std::size_t index = KindIndexOrThrow(tfv::ReadText(record, "toggle-name"));
        selection.buttons[index] = true;
        switch (ACTION_BUTTON_KINDS[index].action) {
            case ActionEnum::SetPenColor:
                selection.Param(ActionButtonParam::PenRandomColor) =
                    tfv::ReadBool(record, "random-color-option", false);
                break;
            case ActionEnum::SetStamp:
                selection.Param(ActionButtonParam::SetStamp) =
                    tfv::ReadBool(record, "set-stamp", false);
                break;
            case ActionEnum::SetFill:
                selection.Param(ActionButtonParam::SetFill) = tfv::ReadBool(record, "set-fill");
                // Read whatever "set-fill" says, so the flag can be true while SetFill is false;
                // Write leaves it out in that case.
                selection.Param(ActionButtonParam::FillRandomColor) =
                    tfv::ReadBool(record, "random-color-option", false);
                break;
            default:
                break;
        }
    }
    return selection;
}

ConfigDict ActionButtonsSelection::Write() const {
    ConfigDict children = ConfigDict::array();
    for (std::size_t i = 0; i < ACTION_BUTTON_KINDS.size(); ++i) {
        // Options of a button that is off are dropped with it, even when their flags are true.
        if (!buttons[i]) {
            continue;
        }
        const ActionButtonKind& kind = ACTION_BUTTON_KINDS[i];
        ConfigDict record = ConfigDict::object();
        switch (kind.action) {
            case ActionEnum::SetPenColor:
                record["random-color-option"] = Param(ActionButtonParam::PenRandomColor);
                break;
            case ActionEnum::SetStamp:
                record["set-stamp"] = Param(ActionButtonParam::SetStamp);
                break;
            case ActionEnum::SetFill:
                record["set-fill"] = Param(ActionButtonParam::SetFill);
                if (Param(ActionButtonParam::SetFill)) {
                    record["random-color-option"] = Param(ActionButtonParam::FillRandomColor);
                }
                break;
            default:
                break;
        }
        // Built from the table, since the selection keeps no reference from the node it was read
        // from. For the jump button it is "SceneW4Play/Prefabs/ActionButtons/ButtonJump/Primary".
        record["prefab-reference"] = kind.PrefabReference();
        record["toggle-name"] = std::string(kind.toggleName);
        children.push_back(std::move(record));
    }
    ConfigDict node = ConfigDict::object();
    node["cls"] = "game-object";
    node["name"] = "ActionButtons";
    node["children"] = std::move(children);
    return node;
}

}  // namespace zefo
