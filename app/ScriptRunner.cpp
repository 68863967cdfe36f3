/*
 * Acts out a JSON script of player steps by injecting input and running frames. RunFile loads the
 * text and hands it to Run; Parse checks the whole list first, and then RunStep takes the steps
 * one after another. Targets become world points through a collider or through Locate, and
 * ToScreen converts them as each event is injected. Presses, waits and retries all go through
 * Frames, which calls the frame hook. A failed step throws a ScriptError, and the outer calls put
 * the step and the file in front of its text.
 */
#include "app/ScriptRunner.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

namespace zefo {

using Json = nlohmann::ordered_json;
using engine::Vector2;

// One checked step: its action and what it needs.
struct ScriptRunner::Step {
    int number = 0;
    std::string action;
    std::string target;  // object path, key name, file
    Vector2 point;       // tap_at, drag "to"
    std::vector<engine::Key> hold;
    engine::Key key = engine::Key::None;
    // The length of a "frames" wait, or the number of pointer moves in a drag, where it is at
    // least 1.
    int frames = 0;
    // The length of a "seconds" wait, or the time limit of "until_idle".
    double seconds = 0.0;
    Json widgetValue;  // the value of "click", "value", "option" or "text"
    std::string widgetAction;
    Json record;  // a step by meaning as written
};

namespace {

constexpr double LONGEST_WAIT_SECONDS = 24.0 * 3600.0;
// How long a button's picker may take to show its options.
constexpr int PICKER_FRAMES = 5;
// Longer than the task badge's long press of 3 s.
constexpr double LONG_PRESS_SECONDS = 3.5;

std::string Show(const Json& value) {
    // A text of 60 bytes is kept whole; one of 61 is cut to its first 57 and three dots, so the
    // result is again 60 long.
    std::string text = value.dump();
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

class StepReader;
void ParseMeaning(StepReader& reader, ScriptRunner::Step& step, const Json& record);

// Reads one record and remembers in _used each key that was asked for, so RefuseOthers can report
// the ones left over. It keeps a reference to the record, which must outlive the reader. Failed
// checks throw through Fail, with the step number in front.
class StepReader {
public:
    StepReader(const Json& record, int number) : _record(record), _number(number) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        throw ScriptError("step " + std::to_string(_number) + ": " + problem);
    }

    const Json& Require(const char* key) {
        _used.insert(key);
        const auto found = _record.find(key);
        if (found == _record.end()) {
            Fail(std::string("needs \"") + key + "\"");
        }
        return *found;
    }
    const Json* Optional(const char* key) {
        // Asking is enough to allow the key, even when it is absent or the caller ignores the
        // value.
        _used.insert(key);
        const auto found = _record.find(key);
        return found == _record.end() ? nullptr : &*found;
    }

    std::string String(const char* key) {
        const Json& value = Require(key);
        if (!value.is_string() || value.get<std::string>().empty()) {
            Fail(std::string("\"") + key + "\" must be a non-empty string, not " + Show(value));
        }
        return value.get<std::string>();
    }
    Vector2 Point(const char* key) {
        const Json& value = Require(key);
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() ||
            !value[1].is_number()) {
            Fail(std::string("\"") + key + "\" must be [x, y], not " + Show(value));
        }
        const Vector2 point{value[0].get<float>(), value[1].get<float>()};
        // Checked after the conversion to float: 1e39 is finite as a JSON double but beyond the
        // float range.
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
            Fail(std::string("\"") + key + "\" must be finite, not " + Show(value));
        }
        return point;
    }
    int Count(const char* key, const Json& value) const {
        // The range is tested as long long before the value is narrowed to int; 4294967297 would
        // otherwise come out as 1. A value written 2.0 is refused, since JSON holds it as a
        // floating number.
        if (!value.is_number_integer() || value.get<long long>() < 0 ||
            value.get<long long>() > 10'000'000) {
            Fail(std::string("\"") + key + "\" must be a whole number of frames from 0, not " +
                 Show(value));
        }
        return value.get<int>();
    }
    double Seconds(const char* key, const Json& value) const {
        // Written as a negated >= so that a NaN, for which >= is false, is refused too.
        if (!value.is_number() || !(value.get<double>() >= 0.0) ||
            value.get<double>() > LONGEST_WAIT_SECONDS) {
            Fail(std::string("\"") + key + "\" must be a number of seconds from 0, not " +
                 Show(value));
        }
        return value.get<double>();
    }
    engine::Key Key(const Json& value) const {
        if (value.is_string()) {
            if (const auto key = engine::KeyFromName(value.get<std::string>())) {
                return *key;
            }
        }
        Fail("unknown key " + Show(value) +
             " (keys are named like \"A\", \"1\", \"Space\", "
             "\"LeftAlt\", \"LeftControl\", \"Delete\", \"F11\")");
    }
    std::vector<engine::Key> Hold() {
        std::vector<engine::Key> keys;
        // Keeps the order of the list; an absent "hold" gives no keys. Steps that do not call
        // Hold, such as "frames", refuse the key through RefuseOthers.
        if (const Json* hold = Optional("hold")) {
            if (!hold->is_array()) {
                Fail("\"hold\" must be a list of key names, not " + Show(*hold));
            }
            for (const Json& name : *hold) {
                keys.push_back(Key(name));
            }
        }
        return keys;
    }
    // Keys of the record that no read asked for.
    void RefuseOthers() const {
        // Must run after all reads of the step, as it knows a key by its having been asked for.
        // With "max_second" in an until_idle step, the misspelt key is reported rather than the
        // default limit being used silently.
        for (const auto& [key, value] : _record.items()) {
            if (!_used.contains(key)) {
                Fail("unknown key \"" + key + "\"");
            }
        }
    }

private:
    const Json& _record;
    int _number;
    std::set<std::string> _used;
};

// Checks the form of a step by meaning, not whether the named part exists: that depends on the
// scene shown when the step runs, so Locate decides it then.
void ParseMeaning(StepReader& reader, ScriptRunner::Step& step, const Json& record) {
    const std::string& a = step.action;
    const auto flag = [&reader](const char* key) {
        const Json& value = reader.Require(key);
        if (value != true) {
            reader.Fail(std::string("\"") + key + "\" must be true, not " + Show(value));
        }
    };
    if (a == "button") {
        step.target = reader.String("button");
        // Optional permits the key, and String then checks that a value that is present is a
        // non-empty string. The values are read again from step.record at run time.
        if (reader.Optional("procedure") != nullptr) {
            reader.String("procedure");
        }
        if (reader.Optional("option") != nullptr) {
            reader.String("option");
        }
    } else if (a == "option" || a == "tap_panel" || a == "edit_procedure" || a == "nav" ||
               a == "tool" || a == "long_press") {
        step.target = reader.String(a.c_str());
    } else if (a == "gate") {
        step.target = reader.String("gate");
        // RunStep compares with "pass" and takes all else as a failed gate, so a misspelling has
        // to stop here.
        if (step.target != "pass" && step.target != "fail") {
            reader.Fail("\"gate\" must be \"pass\" or \"fail\", not " + Show(record["gate"]));
        }
    } else if (a == "drag_robot") {
        const Json& to = reader.Require("drag_robot");
        if (to == true) {
            // "to" is read only in this form; beside [row, column] it is left unasked and refused
            // as an unknown key.
            step.point = reader.Point("to");
        } else if (!to.is_array() || to.size() != 2 || !to[0].is_number_integer() ||
                   !to[1].is_number_integer()) {
            reader.Fail("\"drag_robot\" must be [row, column] or true with \"to\": [x, y], not " +
                        Show(to));
        }
        step.frames = ScriptRunner::DEFAULT_DRAG_FRAMES;
        if (const Json* frames = reader.Optional("frames")) {
            // With 0 frames the path would stay empty and the robot would be let go where it was
            // picked up; 1 makes a single move to the end.
            step.frames = std::max(reader.Count("frames", *frames), 1);
        }
    } else {
        flag(a.c_str());
    }
    step.record = record;
}

// Parse finds a step's action by looking for these names as keys. A name must be here even if it
// is in MEANING_ACTIONS, and it needs a branch in Parse that reads its key, or RefuseOthers
// rejects the step.
const char* const ACTIONS[] = {"tap",
                               "tap_at",
                               "drag",
                               "key",
                               "frames",
                               "seconds",
                               "widget",
                               "until_idle",
                               "screenshot",
                               "dump",
                               "button",
                               "option",
                               "close_picker",
                               "tap_console",
                               "tap_panel",
                               "tap_robot",
                               "drag_robot",
                               "edit_procedure",
                               "leave_procedure",
                               "nav",
                               "tool",
                               "long_press",
                               "gate"};
// Steps that tap a part of the play scene found by what it is.
const char* const MEANING_ACTIONS[] = {
    "button",     "option",         "close_picker",    "tap_console", "tap_panel", "tap_robot",
    "drag_robot", "edit_procedure", "leave_procedure", "nav",         "tool",
    "long_press", "gate"};

bool IsMeaningAction(std::string_view action) {
    for (const char* meaning : MEANING_ACTIONS) {
        if (action == meaning) {
            return true;
        }
    }
    return false;
}
const char* const WIDGET_ACTIONS[] = {"click", "value", "option", "text"};

std::string WidgetKind(const engine::Widget& widget) {
    if (dynamic_cast<const engine::Button*>(&widget))
        return "a button";
    if (dynamic_cast<const engine::Slider*>(&widget))
        return "a slider";
    if (dynamic_cast<const engine::Toggle*>(&widget))
        return "a toggle";
    if (dynamic_cast<const engine::Dropdown*>(&widget))
        return "a dropdown";
    if (dynamic_cast<const engine::InputField*>(&widget))
        return "an input field";
    return "a " + widget.TypeName();
}

[[noreturn]] void RefuseWidgetStep(const std::string& name, const engine::Widget& widget,
                                   const std::string& action) {
    throw ScriptError("widget '" + name + "' is " + WidgetKind(widget) + ", which takes no \"" +
                      action + "\"");
}

}  // namespace

// Frames calls the frame hook without a test, so it must be set. The idle, screenshot and dump
// hooks are tested before use and may be left empty.
ScriptRunner::ScriptRunner(engine::Runtime& runtime, engine::Input& input, Hooks hooks)
    : _runtime(runtime), _input(input), _hooks(std::move(hooks)) {}

void ScriptRunner::RunFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ScriptError("script '" + file.string() + "': cannot be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    Json script;
    try {
        script = Json::parse(text.str());
    } catch (const Json::parse_error& error) {
        throw ScriptError("script '" + file.string() + "': not valid JSON: " + error.what());
    }
    try {
        Run(script);
    } catch (const ScriptError& error) {
        // Each level adds its part, so a full message reads like: script 'a.json': step 3 (tap):
        // no active object 'Door'. An error of form from Parse has the step number without the
        // action.
        throw ScriptError("script '" + file.string() + "': " + error.what());
    }
}

// Builds all steps or throws, so a mistake in the last step is found before the first one has
// touched the game.
std::vector<ScriptRunner::Step> ScriptRunner::Parse(const Json& script) {
    if (!script.is_array()) {
        throw ScriptError("a script is a list of steps, not " + Show(script));
    }
    std::vector<Step> steps;
    int number = 0;
    for (const Json& record : script) {
        ++number;
        StepReader reader(record, number);
        if (!record.is_object()) {
            reader.Fail("a step is an object such as {\"tap\": \"Button\"}, not " + Show(record));
        }
        Step step;
        step.number = number;
        for (const char* action : ACTIONS) {
            // In a drag, "frames" is how long it takes; with a button or a widget, "option" is
            // what is chosen.
            const std::string_view name(action);
            const bool dragFrames =
                name == "frames" && (record.contains("drag") || record.contains("drag_robot"));
            const bool chosenOption =
                name == "option" && (record.contains("button") || record.contains("widget"));
            if (record.contains(action) && !dragFrames && !chosenOption) {
                if (!step.action.empty()) {
                    reader.Fail("has both \"" + step.action + "\" and \"" + action + "\"");
                }
                step.action = action;
            }
        }
        if (step.action.empty()) {
            reader.Fail(
                "has no action (tap, tap_at, drag, key, frames, seconds, widget, "
                "until_idle, screenshot, dump, or a step by meaning such as button): " +
                Show(record));
        }
        const std::string& a = step.action;
        if (a == "tap") {
            step.target = reader.String("tap");
            step.hold = reader.Hold();
        } else if (a == "tap_at") {
            step.point = reader.Point("tap_at");
            step.hold = reader.Hold();
        } else if (a == "drag") {
            step.target = reader.String("drag");
            step.point = reader.Point("to");
            step.frames = DEFAULT_DRAG_FRAMES;
            if (const Json* frames = reader.Optional("frames")) {
                step.frames = std::max(reader.Count("frames", *frames), 1);
            }
            step.hold = reader.Hold();
        } else if (a == "key") {
            step.key = reader.Key(reader.Require("key"));
            step.hold = reader.Hold();
        } else if (a == "frames") {
            step.frames = reader.Count("frames", reader.Require("frames"));
        } else if (a == "seconds") {
            step.seconds = reader.Seconds("seconds", reader.Require("seconds"));
        } else if (a == "until_idle") {
            const Json& value = reader.Require("until_idle");
            if (value != true) {
                reader.Fail("\"until_idle\" must be true, not " + Show(value));
            }
            // 120 seconds is the limit unless "max_seconds" replaces it; 0 is allowed and passes
            // when the game is idle already.
            step.seconds = 120.0;
            if (const Json* limit = reader.Optional("max_seconds")) {
                step.seconds = reader.Seconds("max_seconds", *limit);
            }
        } else if (a == "screenshot" || a == "dump") {
            step.target = reader.String(a.c_str());
        } else if (IsMeaningAction(a)) {
            ParseMeaning(reader, step, record);
        } else if (a == "widget") {
            step.target = reader.String("widget");
            for (const char* action : WIDGET_ACTIONS) {
                // All four names are asked for even after one is found, so two together give the
                // clearer "has both" error and not one about an unknown key.
                if (const Json* value = reader.Optional(action)) {
                    if (!step.widgetAction.empty()) {
                        reader.Fail("has both \"" + step.widgetAction + "\" and \"" + action +
                                    "\"");
                    }
                    step.widgetAction = action;
                    step.widgetValue = *value;
                }
            }
            const std::string& w = step.widgetAction;
            const Json& v = step.widgetValue;
            if (w.empty()) {
                reader.Fail("a widget step needs \"click\", \"value\", \"option\" or \"text\"");
            } else if (w == "click" && v != true) {
                reader.Fail("\"click\" must be true, not " + Show(v));
            } else if (w == "value" && !v.is_number() && !v.is_boolean()) {
                reader.Fail("\"value\" must be a number or true/false, not " + Show(v));
            } else if (w == "value" && v.is_number() && !std::isfinite(v.get<double>())) {
                reader.Fail("\"value\" must be finite, not " + Show(v));
            } else if ((w == "option" || w == "text") && !v.is_string()) {
                reader.Fail("\"" + w + "\" must be a string, not " + Show(v));
            }
        }
        reader.RefuseOthers();
        // The reference a points into step, so it must not be used after this move.
        steps.push_back(std::move(step));
    }
    return steps;
}

void ScriptRunner::Run(const Json& script) {
    const std::vector<Step> steps = Parse(script);
    for (const Step& step : steps) {
        engine::Log::Info("script step " + std::to_string(step.number) + ": " + step.action +
                          (step.target.empty() ? "" : " " + step.target));
        try {
            RunStep(step);
        } catch (const ScriptError& error) {
            throw ScriptError("step " + std::to_string(step.number) + " (" + step.action +
                              "): " + error.what());
        }
    }
}

void ScriptRunner::RunOne(const Json& step) {
    // A list of one goes through the same checks as a script, so an error of form names step 1. An
    // error while running has no step in front, unlike in Run. Parse gives one step for each
    // record, so front() exists.
    const std::vector<Step> steps = Parse(Json::array({step}));
    RunStep(steps.front());
}

void ScriptRunner::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        _hooks.frame();
    }
}

// The point is in world units and taken at the moment of the call, so a moving object is aimed at
// where it stood when the step began.
Vector2 ScriptRunner::ColliderCentre(const std::string& path) const {
    engine::GameObject* object = _runtime.Find(path);
    if (object == nullptr) {
        throw ScriptError("no active object '" + path + "'");
    }
    const auto* collider = object->GetComponent<engine::Collider2D>();
    if (collider == nullptr) {
        throw ScriptError("object '" + path + "' has no collider to tap");
    }
    const auto centre = collider->WorldCenter();
    if (!centre) {
        throw ScriptError("the collider of '" + path + "' is empty");
    }
    return *centre;
}

// Done anew for each event, so a drag or a long press stays on its world points if the camera
// moves between frames.
Vector2 ScriptRunner::ToScreen(Vector2 world) const {
    const auto screen = engine::WorldToScreen(world);
    if (!screen) {
        throw ScriptError("there is no main camera to aim through");
    }
    return *screen;
}

// Keys held go down a frame before the press and up a frame after the release, as a person
// holds a modifier around a click.
void ScriptRunner::Press(Vector2 worldStart, const std::vector<Vector2>& path,
                         const std::vector<engine::Key>& hold) {
    for (const engine::Key key : hold) {
        _input.InjectKeyDown(key);
    }
    if (!hold.empty()) {
        Frames(1);
    }
    // The press and the release each get their own frame, so a tap takes 2 frames and a drag with
    // 10 moves takes 12; held keys add one frame at each end.
    _input.InjectButtonDown(engine::MouseButton::Left, ToScreen(worldStart));
    Frames(1);
    Vector2 last = worldStart;
    for (const Vector2 point : path) {
        _input.InjectPointerMove(ToScreen(point));
        Frames(1);
        last = point;
    }
    _input.InjectButtonUp(engine::MouseButton::Left, ToScreen(last));
    Frames(1);
    for (const engine::Key key : hold) {
        _input.InjectKeyUp(key);
    }
    if (!hold.empty()) {
        Frames(1);
    }
}

// Relies on Parse for the form of the step, so fields are read here without checking their types
// again. What depends on the scene, such as a missing object, is found here and thrown as a
// ScriptError.
void ScriptRunner::RunStep(const Step& step) {
    const std::string& a = step.action;
    if (a == "tap") {
        Press(ColliderCentre(step.target), {}, step.hold);
    } else if (a == "tap_at") {
        Press(step.point, {}, step.hold);
    } else if (a == "drag") {
        const Vector2 start = ColliderCentre(step.target);
        std::vector<Vector2> path;
        // Starts at 1 because the press already covers the starting point, and ends on the target
        // itself: 4 frames give the fractions 0.25, 0.5, 0.75 and 1.
        for (int i = 1; i <= step.frames; ++i) {
            path.push_back(Vector2::Lerp(start, step.point,
                                         static_cast<float>(i) / static_cast<float>(step.frames)));
        }
        Press(start, path, step.hold);
    } else if (a == "key") {
        for (const engine::Key key : step.hold) {
            _input.InjectKeyDown(key);
        }
        if (!step.hold.empty()) {
            Frames(1);
        }
        // Down and up are a frame apart, so a frame runs with the key held. The step takes 2
        // frames, or 4 with keys from "hold" around it.
        _input.InjectKeyDown(step.key);
        Frames(1);
        _input.InjectKeyUp(step.key);
        Frames(1);
        for (const engine::Key key : step.hold) {
            _input.InjectKeyUp(key);
        }
        if (!step.hold.empty()) {
            Frames(1);
        }
    } else if (a == "frames") {
        Frames(step.frames);
    } else if (a == "seconds") {
        const double end = _runtime.time().unscaledTime + step.seconds;
        // The small tolerance absorbs rounding: sixty frames of 1/60 s may add up to a hair under
        // 1, and without it the wait would run a sixty-first.
        while (_runtime.time().unscaledTime + 1e-9 < end) {
            const double before = _runtime.time().unscaledTime;
            Frames(1);
            // A clock that stands still would keep this loop going for ever.
            if (_runtime.time().unscaledTime <= before) {
                throw ScriptError("time does not pass in this run");
            }
        }
    } else if (a == "until_idle") {
        std::string why;
        const auto idle = [this, &why] {
            // An idle hook from the caller replaces the scene check. It is not given why, so the
            // text stays empty and the limit is then game time.
            return _hooks.idle ? _hooks.idle() : IsPlaySceneIdle(_runtime, why);
        };
        const double end = _runtime.time().unscaledTime + step.seconds;
        // A task file is read on a worker thread: while it loads, the limit is real time, and
        // each frame gives the reader a moment, so fast frames cannot run out before it is done.
        const auto wallEnd = std::chrono::steady_clock::now() +
                             std::chrono::duration<double>(step.seconds);
        int frames = 0;
        while (!idle()) {
            const bool loading = why == LOADING;
            const bool late = loading ? std::chrono::steady_clock::now() >= wallEnd
                                      : _runtime.time().unscaledTime >= end;
            // The frame cap also ends the wait when the clock does not get to its limit, for
            // instance when game time stands still.
            if (late || frames >= MAX_IDLE_FRAMES) {
                throw ScriptError("the game was not idle after " + Show(step.seconds) +
                                  " seconds (" + std::to_string(frames) + " frames)" +
                                  (why.empty() ? "" : ": " + why));
            }
            if (loading) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            Frames(1);
            ++frames;
        }
    } else if (a == "screenshot" || a == "dump") {
        const auto& hook = a == "screenshot" ? _hooks.screenshot : _hooks.dump;
        if (!hook) {
            throw ScriptError("this run cannot write a " + a);
        }
        std::string error;
        if (!hook(step.target, error)) {
            throw ScriptError(error);
        }
    } else if (a == "widget") {
        DoWidget(step);
        Frames(1);
    } else if (a == "button") {
        // The option is left out of this query, as its picker may not be open until the button has
        // been pressed.
        Json button{{"button", step.record["button"]}};
        if (step.record.contains("procedure")) {
            button["procedure"] = step.record["procedure"];
        }
        Press(Locate(button), {}, {});
        if (step.record.contains("option")) {
            // A picker just opened fits its options' touch areas when they start, a frame on.
            const Json option{{"option", step.record["option"]}, {"of", step.record["button"]}};
            // Each failed try runs one frame, up to 5 in all. The Locate after the loop is outside
            // the try, so if the picker still lacks the option its error ends the step.
            for (int frame = 0; frame < PICKER_FRAMES; ++frame) {
                try {
                    Locate(option);
                    break;
                } catch (const ScriptError&) {
                    Frames(1);
                }
            }
            Press(Locate(option), {}, {});
        }
    } else if (a == "drag_robot") {
        // Both ends are fixed before the press; the path does not follow the robot or the tile
        // afterwards.
        const Vector2 start = Locate(Json{{"tap_robot", true}});
        const Vector2 end = step.record["drag_robot"] == true
                                ? step.point
                                : Locate(Json{{"tile", step.record["drag_robot"]}});
        std::vector<Vector2> path;
        for (int i = 1; i <= step.frames; ++i) {
            path.push_back(
                Vector2::Lerp(start, end, static_cast<float>(i) / static_cast<float>(step.frames)));
        }
        Press(start, path, {});
    } else if (a == "long_press") {
        PressHeld(Locate(step.record), LONG_PRESS_SECONDS);
    } else if (a == "gate") {
        for (const Vector2 tap : GateTaps(step.target == "pass")) {
            Press(tap, {}, {});
        }
    } else if (IsMeaningAction(a)) {
        // Has to stay after the others: button, drag_robot, long_press and gate are steps by
        // meaning too, but need more than one plain tap and are handled above.
        Press(Locate(step.record), {}, {});
    }
}

// Holds by the game clock rather than a count of frames, so the length does not hang on the frame
// rate; 3.5 s is about 210 frames at 60 a second.
void ScriptRunner::PressHeld(Vector2 world, double seconds) {
    _input.InjectButtonDown(engine::MouseButton::Left, ToScreen(world));
    const double end = _runtime.time().unscaledTime + seconds;
    while (_runtime.time().unscaledTime + 1e-9 < end) {
        const double before = _runtime.time().unscaledTime;
        Frames(1);
        if (_runtime.time().unscaledTime <= before) {
            throw ScriptError("time does not pass in this run");
        }
    }
    _input.InjectButtonUp(engine::MouseButton::Left, ToScreen(world));
    Frames(1);
}

// Acts on the widget directly, without a pointer press, so no collider or camera is asked for. A
// branch either refuses a widget of the wrong kind or stores in taken whether the widget accepted
// the input.
void ScriptRunner::DoWidget(const Step& step) {
    engine::GameObject* object = _runtime.Find(step.target);
    if (object == nullptr) {
        throw ScriptError("no active object '" + step.target + "'");
    }
    engine::Widget* widget = object->GetComponent<engine::Widget>();
    if (widget == nullptr) {
        throw ScriptError("object '" + step.target + "' has no widget");
    }
    const std::string& w = step.widgetAction;
    const Json& v = step.widgetValue;
    // Throws, so the code after a call to it is not reached; this is what keeps the null dropdown
    // and field below from being used.
    const auto refuse = [&] { RefuseWidgetStep(step.target, *widget, w); };
    bool taken = false;
    if (w == "click") {
        if (auto* button = dynamic_cast<engine::Button*>(widget)) {
            taken = button->Click();
        } else if (auto* toggle = dynamic_cast<engine::Toggle*>(widget)) {
            taken = toggle->Click();
        } else {
            refuse();
        }
    } else if (w == "value") {
        // A slider given true or false fails this test and falls through to refuse.
        if (auto* slider = dynamic_cast<engine::Slider*>(widget); slider && v.is_number()) {
            taken = slider->UserSetValue(v.get<float>());
        } else if (auto* toggle = dynamic_cast<engine::Toggle*>(widget)) {
            // A number works as well: 0 is off and anything else is on, so 0.5 switches it on.
            taken = toggle->UserSetIsOn(v.is_boolean() ? v.get<bool>() : v.get<double>() != 0.0);
        } else if (auto* dropdown = dynamic_cast<engine::Dropdown*>(widget);
                   dropdown && v.is_number_integer()) {
            // The number is passed on as the index to select; 1.5 is not a whole number and is
            // refused.
            taken = dropdown->UserSelect(v.get<int>());
        } else {
            refuse();
        }
    } else if (w == "option") {
        auto* dropdown = dynamic_cast<engine::Dropdown*>(widget);
        if (dropdown == nullptr) {
            refuse();
        }
        const auto index = dropdown->IndexOf(v.get<std::string>());
        if (!index) {
            std::string options;
            for (const std::string& option : dropdown->options()) {
                options += (options.empty() ? "\"" : ", \"") + option + "\"";
            }
            throw ScriptError("dropdown '" + step.target + "' has no option \"" +
                              v.get<std::string>() + "\" (it has " +
                              (options.empty() ? "none" : options) + ")");
        }
        taken = dropdown->UserSelect(*index);
    } else if (w == "text") {
        auto* field = dynamic_cast<engine::InputField*>(widget);
        if (field == nullptr) {
            refuse();
        }
        if (field->readOnly()) {
            throw ScriptError("input field '" + step.target + "' is read-only");
        }
        taken = field->UserSubmit(v.get<std::string>());
    }
    // A false from the widget is reported as not interactable, whichever input was tried.
    if (!taken) {
        throw ScriptError("widget '" + step.target + "' is not interactable");
    }
}

}  // namespace zefo
