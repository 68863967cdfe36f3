#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/Key.h"

namespace engine {
class Input;
class Runtime;
}  // namespace engine

namespace zefo {

// A script that cannot be read or a step that cannot be done; the message says which step.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

// Plays a script of input steps into a running game, as a person would: presses and releases
// of the pointer and keys go through engine::Input over frames, widget steps through the
// widgets' own Click and User* methods.
//
// A script is a JSON list of steps, each an object with one action:
//   {"tap": "path/of/Object", "hold": ["V"]}   press and release on the object's collider centre
//   {"tap_at": [x, y], "hold": [...]}          the same at a world point
//   {"drag": "path", "to": [x, y], "frames": n} press on the object, move there over n frames
//   {"key": "A", "hold": ["LeftAlt", "LeftControl"]}
//   {"frames": n}, {"seconds": s}              let the game run
//   {"until_idle": true, "max_seconds": 120}   run until the game says it is idle (the play
//                                              scene: its robot waits, nothing queued)
//   {"screenshot": "f.png"}, {"dump": "f.json"}
//   {"widget": "NAME", "click": true | "value": 0.4 | "option": "North" | "text": "05"}
// and steps by meaning in the play scene, each a press and release at the centre of the part's
// touch area (a disabled button is tapped all the same):
//   {"button": "Forward"}, {"button": "Procedure", "procedure": "Proc2"},
//   {"button": "SetPenColor", "option": "color-3"}   the button, then the option of its picker
//   {"option": "width-2"}, {"close_picker": true}     in the open picker
//   {"tap_console": true}, {"tap_panel": "Proc1"}     their last occupied container
//   {"tap_robot": true}, {"drag_robot": [row, column]}, {"drag_robot": true, "to": [x, y]}
//   {"edit_procedure": "Proc1"}, {"leave_procedure": true}
//   {"nav": "next" | "previous" | "reload" | "menu"}, {"tool": "speed" | "clean" | "pause" |
//   "mail"}
// The whole script is checked before the first step runs; objects are looked up when their
// step comes (active objects, by name or path).
class ScriptRunner {
public:
    struct Hooks {
        std::function<void()> frame;  // runs one frame of the game
        // Each returns false and fills the message on failure; a missing hook makes its step
        // fail with a message.
        std::function<bool(const std::string& file, std::string& error)> screenshot;
        std::function<bool(const std::string& file, std::string& error)> dump;
        std::function<bool()> idle;
    };

    static constexpr int DEFAULT_DRAG_FRAMES = 10;
    // until_idle gives up after this many frames even when time does not pass.
    static constexpr int MAX_IDLE_FRAMES = 100'000;
    // Why the play scene is not idle while its task file is still being read.
    static constexpr const char* LOADING = "the task is not loaded";

    // The idle check of a run without an idle hook: the play scene's controller has its task
    // loaded, is OnIdle or Error and has nothing left in its queue. When not, why says what it
    // waits for.
    static bool IsPlaySceneIdle(engine::Runtime& runtime, std::string& why);

    ScriptRunner(engine::Runtime& runtime, engine::Input& input, Hooks hooks);

    struct Step;

    // Reads and runs the file; throws ScriptError naming the file and the step.
    void RunFile(const std::filesystem::path& file);
    // Checks, then runs; throws ScriptError naming the step ("step 3 (tap): ...").
    void Run(const nlohmann::ordered_json& script);

    // Runs one step of a checked script (the random-input checker's way in).
    void RunOne(const nlohmann::ordered_json& step);

private:
    static std::vector<Step> Parse(const nlohmann::ordered_json& script);
    void RunStep(const Step& step);

    void Frames(int count);
    engine::Vector2 ColliderCentre(const std::string& path) const;
    engine::Vector2 ToScreen(engine::Vector2 world) const;
    void Press(engine::Vector2 worldStart, const std::vector<engine::Vector2>& path,
               const std::vector<engine::Key>& hold);
    void DoWidget(const Step& step);
    // The world point of a part of the play scene named by meaning; ScriptError saying what is
    // missing when the scene does not show it.
    engine::Vector2 Locate(const nlohmann::ordered_json& query) const;
    std::vector<engine::Vector2> GateTaps(bool pass) const;
    // Down at the point, held for the seconds of unscaled time, then up.
    void PressHeld(engine::Vector2 world, double seconds);

    engine::Runtime& _runtime;
    engine::Input& _input;
    Hooks _hooks;
};

}  // namespace zefo
