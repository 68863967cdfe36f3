/*
 * Describes the editor's current task as one dictionary. Read starts with a skeleton holding every
 * key, then takes the grid, robot, coulisses, procedures and buttons from the JSON the field would
 * save, but the drawings from the live scene. When the field can't produce that JSON, the skeleton
 * is returned with its empty defaults, so a reader finds the same keys either way. The helpers
 * turn saved command and procedure records into the shorter form used here.
 */
#include "world4/editor/EditorStateDump.h"

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "framework/GameException.h"
#include "framework/IDictionaryExtension.h"
#include "scene_common/FileManager.h"
#include "scene_common/LocalizationManager.h"
#include "world4/drawing/DrawingStateDump.h"
#include "world4/drawing/DrawningHandlerW4.h"
#include "world4/editor/FieldHandlerW4Admin.h"
#include "world4/logic/EnumNames.h"
#include "world4/task/ActionButtonRecord.h"
#include "world4/task/CommandRecord.h"
#include "world4/task/TaskFile.h"

namespace zefo {

namespace {

// Looks a key up without inserting it. A missing key, or a record that isn't an object, gives the
// shared null value, so lookups can be chained and looping over the result runs zero times. NONE
// is static because a reference to it is returned; otherwise the reference points into the record,
// which must outlive it.
const ConfigDict& Member(const ConfigDict& record, std::string_view key) {
    static const ConfigDict NONE;
    if (!record.is_object()) {
        return NONE;
    }
    const auto found = record.find(std::string(key));
    return found != record.end() ? *found : NONE;
}

// A command record of a panel as the play dump writes a planned action.
ConfigDict Action(const ConfigDict& record) {
    const CommandRecord command = CommandRecord::Read(record);
    ConfigDict action{{"action", std::string(EnumName(command.actionType))}};
    // Parameters are written only for the actions that use them, so an action without any consists
    // of its name alone. Pen colour and fill share the same two colour fields.
    switch (command.actionType) {
        case ActionEnum::SetPenWidth:
            action["width"] = command.PenWidth();
            break;
        case ActionEnum::SetPenColor:
        case ActionEnum::SetFill:
            action["color"] = DrawingStateDump::Colour(command.iconParamColor);
            action["random"] = command.iconParamRandomColor;
            break;
        case ActionEnum::SetStamp:
            action["stamp"] = command.StampNumber();
            break;
        case ActionEnum::Procedure:
            if (command.procedureName) {
                action["procedure"] = std::string(EnumName(*command.procedureName));
            }
            break;
        default:
            break;
    }
    return action;
}

// Keyed by procedure name, so a second record with the same name replaces the first. Missing
// settings read as available, shown and editable, with -1 positions when no count was saved.
ConfigDict Procedures(const ConfigDict& gameConfig) {
    ConfigDict procedures = ConfigDict::object();
    const ConfigDict& records = Member(gameConfig, "procedures");
    if (!records.is_array()) {
        return procedures;
    }
    for (const ConfigDict& record : records) {
        ConfigDict program = ConfigDict::array();
        const ConfigDict& containers = Member(record, "containers");
        if (containers.is_array()) {
            for (const ConfigDict& container : containers) {
                // Commands of all containers are joined into one list in saved order; the
                // container boundaries are not kept.
                for (const ConfigDict& command : container) {
                    program.push_back(Action(command));
                }
            }
        }
        procedures[record.value("procedure-name", "")] =
            ConfigDict{{"available", record.value("is-available", true)},
                       {"shown", record.value("is-shown", true)},
                       {"editable", record.value("is-editable", true)},
                       {"positions", record.value("containers-count", -1)},
                       {"program", std::move(program)}};
    }
    return procedures;
}

}  // namespace

ConfigDict EditorStateDump::Read(FieldHandlerW4Admin& field, const std::string& sceneName) {
    // Null for grid and robot means none was found, which differs from a grid of zero cells.
    ConfigDict dump{{"scene", sceneName},
                    {"task", FileManager::INSTANCE().GetActualOrDefaultRelativePath()},
                    {"language", LocalizationManager::INSTANCE().GetLanguageCode()},
                    {"message", field.LastMessage()},
                    {"unsaved", field.HasUnsavedChanges()},
                    {"grid", nullptr},
                    {"robot", nullptr},
                    {"coulisses", ConfigDict::array()},
                    {"drawings", ConfigDict::array()},
                    {"procedures", ConfigDict::object()},
                    {"buttons", ConfigDict::array()}};
    ConfigDict task;
    try {
        // Parsing the text meant for saving makes the dump show what a save would write, including
        // changes not yet saved. The references taken below point into task, so it has to live
        // until the end of the function.
        task = ConfigDict::parse(field.GetJsonForSaveToFile());
    } catch (const GameException&) {
        // No grid yet: nothing to describe beyond the message line.
        return dump;
    }
    int rows = 0;
    int columns = 0;
    const ConfigDict& area = Member(task, TaskFile::SCALABLE_AREA);
    for (const ConfigDict& container : Member(area, "children")) {
        if (container.value("name", "") != "Tiles") {
            continue;
        }
        for (const ConfigDict& tile : Member(container, "children")) {
            const ConfigDict& at = Member(tile, "grid-position");
            const int row = at.value("row", 0);
            const int column = at.value("column", 0);
            // The size isn't read from a field: it is the highest row and column seen on any tile,
            // whatever order the tiles come in.
            rows = std::max(rows, row);
            columns = std::max(columns, column);
            for (const ConfigDict& child : Member(tile, "children")) {
                const std::string prefab = child.value("prefab-reference", "");
                if (prefab.find("/Robot/") != std::string::npos) {
                    // The heading isn't stored with the tile, so it stays null here and is filled
                    // in from the game configuration after the loop.
                    dump["robot"] =
                        ConfigDict{{"row", row}, {"column", column}, {"heading", nullptr}};
                } else if (child.contains("coulisse-sprite-reference")) {
                    const ConfigDict& scale = Member(child, "local-scale");
                    // The sprite key was tested just above, which reading a const record with []
                    // relies on. Only the x scale is reported, and a record without a scale counts
                    // as 1.0.
                    dump["coulisses"].push_back(
                        ConfigDict{{"row", row},
                                   {"column", column},
                                   {"sprite", child["coulisse-sprite-reference"]},
                                   {"scale", scale.is_object() ? scale.value("x", 1.0) : 1.0}});
                }
            }
        }
    }
    // Grid points bound the cells: one cell fewer each way.
    dump["grid"] =
        ConfigDict{{"rows", std::max(rows - 1, 0)}, {"columns", std::max(columns - 1, 0)}};
    const ConfigDict& gameConfig = Member(task, TaskFile::GAME_CONFIG);
    // Without a robot the entry is still null and must stay so, hence the test before writing into
    // it.
    if (dump["robot"].is_object()) {
        dump["robot"]["heading"] = gameConfig.value("zefos-heading", "North");
    }
    if (const GameObjectHandler* scalable = field.ScalableArea()) {
        for (const DrawningHandlerW4* drawing :
             scalable->gameObject()->GetComponentsInChildren<DrawningHandlerW4>(true)) {
            // Each drawing is described relative to the scalable area's transform; those that
            // yield a null record are left out.
            ConfigDict record = DrawingStateDump::Drawing(*drawing, true, scalable->transform());
            if (!record.is_null()) {
                dump["drawings"].push_back(std::move(record));
            }
        }
    }
    dump["procedures"] = Procedures(gameConfig);
    for (const ConfigDict& button : Member(Member(task, TaskFile::ACTION_BUTTONS), "children")) {
        const ActionButtonRecord record = ActionButtonRecord::Read(button);
        for (const ActionButtonKind& kind : ACTION_BUTTON_KINDS) {
            // A button is recognised by its prefab reference alone. One without a reference, or
            // with a reference no kind has, adds nothing to the list.
            if (record.prefabReference && kind.PrefabReference() == *record.prefabReference) {
                ConfigDict offered{{"action", std::string(EnumName(kind.action))}};
                if (kind.procedure) {
                    offered["procedure"] = std::string(EnumName(*kind.procedure));
                }
                dump["buttons"].push_back(std::move(offered));
            }
        }
    }
    return dump;
}

}  // namespace zefo
