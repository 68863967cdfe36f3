/*
 * Runs the game without a window from start to exit code. RunHeadless builds a GameRuntime, sets
 * the task and loads the scene, then goes one of three ways: a monkey run, a script, or a plain
 * number of frames. The last two end with the screenshot and the state dump, if asked for, while a
 * monkey run returns its own exit code and skips both.
 */
#include "app/HeadlessRun.h"

#include <filesystem>
#include <iostream>

#include "app/GameSetup.h"
#include "app/MonkeyRun.h"
#include "app/SceneByMeaning.h"
#include "app/ScriptRunner.h"
#include "engine/core/Runtime.h"
#include "engine/core/StateDump.h"
#include "engine/platform/HeadlessFrontend.h"
#include "engine/resources/FileError.h"
#include "engine/resources/FileSystem.h"

namespace zefo {
// The path is made absolute so that a bare name has a parent folder to serve as the root:
// "out.json" started from /tmp becomes the root "/tmp" and the name "out.json". Only a FileError
// is turned into a message.
bool WriteStateDump(engine::Runtime& runtime, const std::string& file, std::string& error) {
    // Atomic, so that a reader never sees half a dump.
    const std::filesystem::path path = std::filesystem::absolute(file);
    try {
        nlohmann::ordered_json state = engine::DumpState(runtime);
        SceneByMeaning::AddTo(runtime, state);
        engine::WriteTextFile(engine::FileRoot(path.parent_path()), path.filename().string(),
                              state.dump(2) + "\n");
    } catch (const engine::FileError& e) {
        error = std::string("cannot write the state dump: ") + e.what();
        return false;
    }
    return true;
}

int RunHeadless(const CommandLineOptions& options, std::ostream& errors) {
    GameRuntime game(options, true);
    engine::Runtime& runtime = game.runtime();
    if (!game.SetFirstTask(options, errors) || !game.LoadFirstScene(options.scene, errors)) {
        return 1;
    }
    // Has to outlive the script and the frames, since both the screenshot hook and the final
    // screenshot use it.
    engine::HeadlessFrontend frontend(runtime, options.width, options.height);
    if (options.monkeySteps > 0) {
        return MonkeyRun::Run(game, options, std::cout, errors);
    }
    const auto dump = [&runtime](const std::string& file, std::string& error) {
        return WriteStateDump(runtime, file, error);
    };
    if (!options.scriptFile.empty()) {
        ScriptRunner::Hooks hooks;
        hooks.frame = [&runtime] { runtime.Step(); };
        hooks.screenshot = [&frontend](const std::string& file, std::string& error) {
            return frontend.SaveScreenshot(file, error);
        };
        hooks.dump = dump;
        if (!game.RunScript(options.scriptFile, hooks, errors)) {
            return 1;
        }
        // A script steps its own frames. The default of 1 would add a frame nobody asked for, so
        // more are run only when --frames was given.
        if (options.framesGiven) {
            runtime.RunFrames(options.frames);
        }
    } else {
        runtime.RunFrames(options.frames);
    }
    std::string error;
    // A failed screenshot ends the run with 1 before the state dump is tried.
    if (!options.screenshotFile.empty() &&
        !frontend.SaveScreenshot(options.screenshotFile, error)) {
        errors << "zefo: " << error << '\n';
        return 1;
    }
    if (!options.dumpStateFile.empty() && !dump(options.dumpStateFile, error)) {
        errors << "zefo: " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace zefo
