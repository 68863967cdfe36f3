#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "app/CommandLine.h"
#include "app/GameComponents.h"
#include "app/ScriptRunner.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputModule.h"

namespace zefo {

// Installs the process's sound for a run: the device in a window, silence when headless.
// Returns the id of the audio frame stage.
int InstallSound(engine::Runtime& runtime, bool headless);

// The engine of one run of the executable: the folders and time step of the command line,
// every module registered, sound installed and input attached.
class GameRuntime final {
public:
    GameRuntime(const CommandLineOptions& options, bool headless);
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    engine::Runtime& runtime() { return _runtime; }
    engine::Input& input() { return _input.input(); }

    // Makes the --task file the current task before the first scene loads: brings up the task
    // structure and sets the task, so the scene keeps it instead of its default. Nothing without
    // --task; false, with the message written to errors, when the file is not in the data folder
    // or the structure cannot be read.
    bool SetFirstTask(const CommandLineOptions& options, std::ostream& errors);
    // Loads the first scene at once; false, with the message written to errors, when the
    // scene is unknown or broken.
    bool LoadFirstScene(const std::string& scene, std::ostream& errors);
    // Plays a script file; false, with the message written to errors, when a step fails.
    bool RunScript(const std::string& file, const ScriptRunner::Hooks& hooks, std::ostream& errors);

private:
    // Steps frames until done holds; false when it still does not after ten seconds.
    bool StepUntil(const std::function<bool()>& done);

    engine::Runtime _runtime;
    engine::InputModule _input;
};

}  // namespace zefo
