/*
 * Builds a nested ConfigDict snapshot of the play scene out of const reads, with Read as the entry
 * point that gathers the pieces. The program comes from the logic's planned commands while the
 * panels come from their own slots, so the record holds both views and a reader can compare them.
 * Absent parts are written as null, zero, false or an empty array or object, so the top-level keys
 * stay the same whatever is loaded. Small helpers each describe one part of the scene, and the
 * public ones also serve callers that need just that part.
 */
#include "world4/play/PlayStateDump.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/InputController.h"
#include "scene_common/FileManager.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/TileHandlerW4.h"
#include "world4/drawing/DrawingManagerW4Play.h"
#include "world4/drawing/DrawingStateDump.h"
#include "world4/drawing/DrawningHandlerW4.h"
#include "world4/logic/ActionDragRobotPlannedCommand.h"
#include "world4/logic/ActionSetFillPlannedCommand.h"
#include "world4/logic/ActionSetPenColorPlannedCommand.h"
#include "world4/logic/ActionSetPenWidthPlannedCommand.h"
#include "world4/logic/ActionSetStampPlannedCommand.h"
#include "world4/logic/CommandCast.h"
#include "world4/logic/EnumNames.h"
#include "world4/logic/HistoryUndoPlannedCommand.h"
#include "world4/logic/ProcedurePlannedCommand.h"
#include "world4/play/ActionParamButtonHandlerW4.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/play/ProcedureButtonHandlerW4.h"

namespace zefo {

namespace {

// A template over the enum type, so EnumName is picked by overload for each enum. The explicit
// std::string gives the record its own text.
std::string Name(auto value) {
    return std::string(EnumName(value));
}

ConfigDict Robot(const FieldHandlerW4Play& field) {
    const RobotHandlerW4Play* robot = field.Robot();
    // Without a robot the whole record is null. A robot with no nearest tile still gets a record,
    // with row and column null, so the two cases stay distinguishable.
    if (robot == nullptr) {
        return nullptr;
    }
    const TileHandlerW4* tile = field.GetNearestTile();
    return ConfigDict{
        {"row", tile != nullptr ? ConfigDict(tile->Row()) : ConfigDict(nullptr)},
        {"column", tile != nullptr ? ConfigDict(tile->Column()) : ConfigDict(nullptr)},
        {"heading", Name(robot->Heading())},
        {"animation", robot->ActualAnimation()},
        {"position", DrawingStateDump::Point(robot->PlaygroundLocalPosition())},
        {"draggable", robot->IsDraggable()}};
}

ConfigDict Panels(const RepresentationManagerW4& representation) {
    ConfigDict panels = ConfigDict::array();
    // A panel without a procedure name keeps its entry with a null name, so the array matches
    // Procedures() one to one and in order.
    for (ProcedureHandlerW4* panel : representation.Procedures()) {
        panels.push_back(ConfigDict{
            {"procedure",
             panel->ProcedureName() ? ConfigDict(Name(*panel->ProcedureName())) : nullptr},
            {"selected", panel->IsSelected()},
            {"editable", panel->IsEditable()},
            {"positions", panel->MaxContainersCount()},
            {"firstShown", panel->FirstShownIndex()},
            {"containers", PlayStateDump::Containers(*panel)}});
    }
    return panels;
}

ConfigDict Buttons(const RepresentationManagerW4& representation) {
    ConfigDict buttons = ConfigDict::array();
    for (const ActionButtonHandlerW4* button : representation.ActionButtons()) {
        ConfigDict record{{"action", Name(button->ActionType())}};
        // Buttons that call procedures share one kind of action, so the called procedure is what
        // tells them apart. Other buttons have no "procedure" key at all.
        if (const auto* call = dynamic_cast<const ProcedureButtonHandlerW4*>(button)) {
            record["procedure"] = Name(call->ProcedureName());
        }
        record["enabled"] = button->IsEnabled();
        record["pressed"] = button->IsPressed();
        buttons.push_back(std::move(record));
    }
    return buttons;
}

ConfigDict OpenPicker(const RepresentationManagerW4& representation) {
    // Gives the action name of the first button whose picker is shown, so "pickerOpen" in the
    // record holds a name or null, not a boolean.
    for (const ActionButtonHandlerW4* button : representation.ActionButtons()) {
        const auto* withPicker = dynamic_cast<const ActionParamButtonHandlerW4*>(button);
        if (withPicker != nullptr && withPicker->IsPickerShown()) {
            return Name(button->ActionType());
        }
    }
    return nullptr;
}

}  // namespace

ConfigDict PlayStateDump::Action(const std::shared_ptr<PlannedCommand>& command) {
    if (command == nullptr || Is<HistoryUndoPlannedCommand>(command)) {
        return nullptr;
    }
    // Calls are recognised before the general action cast below, because that path turns a command
    // carrying the Procedure action into null and would drop the call from the program.
    if (const auto call = As<ProcedurePlannedCommand>(command)) {
        return ConfigDict{{"action", "Procedure"}, {"procedure", Name(call->ProcedureName())}};
    }
    const auto action = As<ActionPlannedCommand>(command);
    // A real call has already returned above, so a command that still carries the Procedure action
    // here is not a call and is left out, as is anything that is not an action.
    if (action == nullptr || action->Action() == ActionEnum::Procedure) {
        return nullptr;
    }
    ConfigDict record{{"action", Name(action->Action())}};
    // At most one branch adds parameters. An action that matches none of them keeps just its name,
    // and a width of 3 gives "action" plus "width": 3.
    if (const auto width = As<ActionSetPenWidthPlannedCommand>(command)) {
        record["width"] = width->Width();
    } else if (const auto pen = As<ActionSetPenColorPlannedCommand>(command)) {
        record["color"] = DrawingStateDump::Colour(pen->Color());
        record["random"] = pen->RandomColor();
    } else if (const auto fill = As<ActionSetFillPlannedCommand>(command)) {
        record["color"] = DrawingStateDump::Colour(fill->Color());
        record["random"] = fill->RandomColor();
    } else if (const auto stamp = As<ActionSetStampPlannedCommand>(command)) {
        record["stamp"] = stamp->SpriteRefNumber();
    } else if (const auto drag = As<ActionDragRobotPlannedCommand>(command)) {
        // A drag without a tile keeps the key with null. With one, the row comes first: row 2,
        // column 5 gives [2, 5].
        if (const TileHandlerW4* tile = drag->Tile()) {
            record["tile"] = ConfigDict::array({tile->Row(), tile->Column()});
        } else {
            record["tile"] = nullptr;
        }
    }
    return record;
}

ConfigDict PlayStateDump::Program(const ProcedurePlannedCommand& procedure) {
    ConfigDict actions = ConfigDict::array();
    // Element 0 is the header.
    for (std::int32_t k = 1; k < procedure.CommandsCount(); ++k) {
        // Null results are skipped, so positions in the array are not command indices. For a
        // header, an action, an undo marker and an action, k runs from 1 to 3 and two entries come
        // out, the second from index 3. A procedure holding just its header gives an empty array.
        ConfigDict action = Action(procedure.GetCommandOrNull(k));
        if (!action.is_null()) {
            actions.push_back(std::move(action));
        }
    }
    return actions;
}

ConfigDict PlayStateDump::Containers(const ProcedureHandlerW4& panel) {
    ConfigDict containers = ConfigDict::array();
    const std::vector<PanelSlot>& slots = panel.Slots();
    // Empty slots are written too, with no actions and count 0, so an entry's index equals its
    // slot index. A slot stacking three commands lists three names and count 3.
    for (std::size_t k = 0; k < slots.size(); ++k) {
        ConfigDict actions = ConfigDict::array();
        for (const CommandRecord& command : slots[k].commands) {
            actions.push_back(Name(command.actionType));
        }
        // The highlight is asked for by the same index k, which relies on the panel numbering its
        // highlights as it orders its slots.
        containers.push_back(
            ConfigDict{{"actions", std::move(actions)},
                       {"count", static_cast<std::int32_t>(slots[k].commands.size())},
                       {"highlight", panel.Highlight(static_cast<std::int32_t>(k))}});
    }
    return containers;
}

ConfigDict PlayStateDump::Drawings(const FieldHandlerW4Play& field) {
    const GameObjectHandler* area = field.ScalableAreaContainer();
    // With no play area this stays null and the template pass is skipped, but the registered
    // drawings are still written.
    const engine::Transform* playground = area != nullptr ? area->transform() : nullptr;
    const std::vector<DrawningHandlerW4*> drawn = DrawingManagerW4Play::INSTANCE().Drawings();
    // The set serves just the membership test below. The vector is kept for the second pass
    // because a set of pointers would lose the registry's order.
    const std::set<const DrawningHandlerW4*> registered(drawn.begin(), drawn.end());
    ConfigDict drawings = ConfigDict::array();
    if (area != nullptr) {
        for (const DrawningHandlerW4* drawing :
             area->gameObject()->GetComponentsInChildren<DrawningHandlerW4>(true)) {
            // Registered drawings can also sit under the play area, so they are skipped here or
            // they would appear twice. With three drawings in the area and one of them registered,
            // two are written as templates and the third follows from the registry.
            if (!registered.contains(drawing)) {
                ConfigDict record = DrawingStateDump::Drawing(*drawing, true, playground);
                if (!record.is_null()) {
                    drawings.push_back(std::move(record));
                }
            }
        }
    }
    for (const DrawningHandlerW4* drawing : drawn) {
        ConfigDict record = DrawingStateDump::Drawing(*drawing, false, playground);
        if (!record.is_null()) {
            drawings.push_back(std::move(record));
        }
    }
    return drawings;
}

namespace {

// The grown-up gate while shown: what it opens and how far its numbers were tapped.
ConfigDict Gate(const FieldHandlerW4Play& field) {
    const GrownUpGate* gate = field.Gate();
    // A closed gate is reported like an absent one, so a non-null record means the gate is in the
    // player's way.
    if (gate == nullptr || gate->IsClosed()) {
        return nullptr;
    }
    return ConfigDict{{"for", field.GateFor()}, {"progress", gate->Progress()}};
}

// The mail form while shown, with the size of the picture it will send (null when none).
ConfigDict MailForm(const RepresentationManagerW4* representation) {
    const MailManager* form = representation != nullptr ? representation->MailForm() : nullptr;
    // No form gives null, while a form without a picture gives a record whose "picture" is null.
    if (form == nullptr) {
        return nullptr;
    }
    const engine::BitmapPtr& picture = form->Screenshot();
    return ConfigDict{{"picture", picture ? ConfigDict::array({picture->Width(), picture->Height()})
                                          : ConfigDict(nullptr)}};
}

}  // namespace

bool PlayStateDump::IsPaused(const FieldHandlerW4Play& field) {
    // Just an exact zero counts, so slowed time such as 0.5 is not a pause. Frozen input is
    // checked separately because it can hold while time runs, and a field without an input
    // controller counts as not frozen.
    if (engine::Time::timeScale() == 0.0f) {
        return true;
    }
    const auto* input = field.gameObject()->GetComponentInChildren<InputController>(true);
    return input != nullptr && input->IsFrozen();
}

ConfigDict PlayStateDump::Read(const FieldHandlerW4Play& field, const std::string& sceneName) {
    const LogicGameManagerW4* logic = field.LogicManager();
    const RepresentationManagerW4* representation = field.RepreManager();
    // Made an object explicitly, so that without a logic manager "program" is an empty object and
    // not null.
    ConfigDict program = ConfigDict::object();
    if (logic != nullptr) {
        for (const auto& procedure : logic->PlannedProcedures()) {
            // Keyed by procedure name, so names must be unique among the planned procedures: a
            // second one with the same name would replace the first.
            program[Name(procedure->ProcedureName())] = Program(*procedure);
        }
    }
    // The task path is given once loading has ended and is null before that. The other entries are
    // read either way, so a snapshot taken during loading is possible but describes an unfinished
    // scene.
    const bool loaded = field.IsLevelLoadEnded();
    return ConfigDict{
        {"scene", sceneName},
        {"task", loaded ? ConfigDict(FileManager::INSTANCE().GetActualOrDefaultRelativePath())
                        : ConfigDict(nullptr)},
        {"language", LocalizationManager::INSTANCE().GetLanguageCode()},
        {"gameState", Name(field.GetGameState())},
        {"robot", Robot(field)},
        {"program", std::move(program)},
        {"panels", representation != nullptr ? Panels(*representation) : ConfigDict::array()},
        {"buttons", representation != nullptr ? Buttons(*representation) : ConfigDict::array()},
        {"drawings", Drawings(field)},
        {"done", field.IsDone()},
        {"doneBefore", field.IsDoneBefore()},
        {"progressFile", field.ProgressFile().string()},
        {"stickers", representation != nullptr ? representation->StickersCount() : 0},
        {"speed", representation != nullptr && representation->IsSpeed()},
        {"paused", IsPaused(field)},
        {"gate", Gate(field)},
        {"mailForm", MailForm(representation)},
        {"pickerOpen", representation != nullptr ? OpenPicker(*representation) : nullptr},
        {"taskText", TaskText(field)}};
}

ConfigDict PlayStateDump::TaskText(const FieldHandlerW4Play& field) {
    // Reports the layout result the field already holds and does not lay the text out again.
    const TaskTextLayout::Result& layout = field.TaskTextLayoutResult();
    return ConfigDict{{"lines", layout.lines},
                      {"pixelSize", layout.pixelSize},
                      {"fits", layout.fits}};
}

}  // namespace zefo
