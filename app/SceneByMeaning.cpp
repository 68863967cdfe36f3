/*
 * Finds where to tap in the play scene when a part is named by its role, and adds the state of the
 * play or editor scene to a dump. Both start from a field handler on a root object of the active
 * scene. Locate reads the query, asks PlayTouchTargets for the place, and gives back a world point
 * or a text saying what was missing. The two ScriptRunner members at the end turn that text into a
 * ScriptError, which ends the step unless the caller catches it.
 */
#include "app/SceneByMeaning.h"

#include "app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "world4/editor/EditorStateDump.h"
#include "world4/editor/FieldHandlerW4Admin.h"
#include "world4/logic/EnumNames.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/play/PlayStateDump.h"
#include "world4/play/PlayTouchTargets.h"

namespace zefo {

namespace {

// Looks at the root objects in their given order and stops at the first match; it does not walk
// down to children itself.
template <class T>
T* RootComponent(engine::Runtime& runtime) {
    for (engine::GameObject* root : runtime.activeScene().GetRootGameObjects()) {
        if (auto* found = root->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class E>
std::optional<E> Named(const ConfigDict& value, const char* kind, std::string& missing) {
    // A value that is not a string is tried as its JSON text, so a failure can still quote it.
    // missing is written on failure alone.
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    if (const auto parsed = TryParseEnum<E>(text)) {
        return parsed;
    }
    missing = "\"" + text + "\" is no " + kind;
    return std::nullopt;
}

}  // namespace

FieldHandlerW4Play* SceneByMeaning::PlayField(engine::Runtime& runtime) {
    return RootComponent<FieldHandlerW4Play>(runtime);
}

void SceneByMeaning::AddTo(engine::Runtime& runtime, ConfigDict& dump) {
    const std::string scene = runtime.activeScene().name();
    // The play scene is asked first; with neither handler on a root object the dump stays as it
    // was.
    if (const FieldHandlerW4Play* play = PlayField(runtime)) {
        dump["play"] = PlayStateDump::Read(*play, scene);
    } else if (FieldHandlerW4Admin* editor = RootComponent<FieldHandlerW4Admin>(runtime)) {
        dump["editor"] = EditorStateDump::Read(*editor, scene);
    }
}

std::optional<engine::Vector2> SceneByMeaning::Locate(engine::Runtime& runtime,
                                                      const ConfigDict& query,
                                                      std::string& missing) {
    const FieldHandlerW4Play* field = PlayField(runtime);
    if (field == nullptr || !field->IsLevelLoadEnded()) {
        missing = "no play scene with a loaded task is shown";
        return std::nullopt;
    }
    const PlayTouchTargets targets(*field);
    PlayTouchTargets::Place place;
    // The first key found in this order decides and the rest of the chain is skipped. A query with
    // both "button" and "option" is therefore taken as the button.
    if (query.contains("button")) {
        const auto action = Named<ActionEnum>(query["button"], "action", missing);
        if (!action) {
            return std::nullopt;
        }
        std::optional<ProcedureNameEnum> procedure;
        if (query.contains("procedure")) {
            // A wrong name fails here; going on with an empty procedure would look the same as a
            // query that gave none.
            procedure = Named<ProcedureNameEnum>(query["procedure"], "procedure", missing);
            if (!procedure) {
                return std::nullopt;
            }
        }
        place = targets.Button(*action, procedure);
    } else if (query.contains("option")) {
        std::optional<ActionEnum> of;
        if (query.contains("of")) {
            of = TryParseEnum<ActionEnum>(query["of"].get<std::string>());
        }
        place = targets.Option(query["option"].get<std::string>(), of);
    } else if (query.contains("close_picker")) {
        place = targets.ClosePicker();
    } else if (query.contains("tap_console")) {
        place = targets.Console();
    } else if (query.contains("tap_panel") || query.contains("edit_procedure")) {
        const bool edit = query.contains("edit_procedure");
        const auto procedure = Named<ProcedureNameEnum>(
            query[edit ? "edit_procedure" : "tap_panel"], "procedure", missing);
        if (!procedure) {
            return std::nullopt;
        }
        place = edit ? targets.EditButton(*procedure) : targets.Panel(*procedure);
    } else if (query.contains("tap_robot")) {
        place = targets.Robot();
    } else if (query.contains("tile")) {
        // Indexes the value without a check, so the caller must pass two numbers, row first. A
        // drag_robot step of [2, 3] has been checked in ParseMeaning and arrives here as {"tile":
        // [2, 3]}.
        place = targets.Tile(query["tile"][0].get<int>(), query["tile"][1].get<int>());
    } else if (query.contains("leave_procedure")) {
        place = targets.LeaveCatcher();
    } else if (query.contains("nav")) {
        place = targets.Nav(query["nav"].get<std::string>());
    } else if (query.contains("tool")) {
        place = targets.Tool(query["tool"].get<std::string>());
    } else if (query.contains("long_press")) {
        place = targets.LongPress(query["long_press"].get<std::string>());
    } else {
        missing = "no part of the scene is named by " + query.dump();
        return std::nullopt;
    }
    // On success missing is overwritten as well, so callers test the point and not the text.
    missing = place.missing;
    return place.point;
}

std::vector<engine::Vector2> SceneByMeaning::GateTaps(engine::Runtime& runtime, bool pass,
                                                      std::string& missing) {
    // Unlike Locate, this asks for the play scene but not for a finished load.
    const FieldHandlerW4Play* field = PlayField(runtime);
    if (field == nullptr) {
        missing = "no play scene is shown";
        return {};
    }
    return PlayTouchTargets(*field).GateTaps(pass, missing);
}

// Here rather than in ScriptRunner.cpp for the same reason as the idle check.
engine::Vector2 ScriptRunner::Locate(const ConfigDict& query) const {
    std::string missing;
    if (const auto point = SceneByMeaning::Locate(_runtime, query, missing)) {
        return *point;
    }
    throw ScriptError(missing);
}

std::vector<engine::Vector2> ScriptRunner::GateTaps(bool pass) const {
    std::string missing;
    std::vector<engine::Vector2> taps = SceneByMeaning::GateTaps(_runtime, pass, missing);
    if (taps.empty()) {
        throw ScriptError(missing);
    }
    return taps;
}

}  // namespace zefo
