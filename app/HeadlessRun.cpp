#include "app/HeadlessRun.h"

#include <filesystem>

#include "app/GameSetup.h"
#include "app/ScriptRunner.h"
#include "engine/core/EngineException.h"
#include "engine/core/Runtime.h"
#include "engine/core/StateDump.h"
#include "engine/input/InputModule.h"
#include "engine/platform/HeadlessFrontend.h"
#include "engine/resources/FileError.h"
#include "engine/resources/FileSystem.h"
#include "engine/ui/WidgetTree.h"
#include "framework/FrameworkComponents.h"
#include "scene_common/SceneCommonComponents.h"

namespace zefo {
bool WriteStateDump(const engine::Runtime& runtime, const std::string& file, std::string& error) {
    // Atomic, so that a reader never sees half a dump.
    const std::filesystem::path path = std::filesystem::absolute(file);
    try {
        engine::WriteTextFile(engine::FileRoot(path.parent_path()), path.filename().string(),
                              engine::DumpState(runtime).dump(2) + "\n");
    } catch (const engine::FileError& e) {
        error = std::string("cannot write the state dump: ") + e.what();
        return false;
    }
    return true;
}

int RunHeadless(const CommandLineOptions& options, std::ostream& errors) {
    engine::RuntimeSettings settings;
    settings.resourcesRoot = options.resourcesDir;
    settings.dataRoot = options.dataDir;
    settings.fixedDeltaTime = options.fixedDeltaTime;
    engine::Runtime runtime(settings);
    RegisterGameComponents(runtime.registry());
    InstallSound(runtime, true);
    engine::InputModule input(runtime);
    try {
        runtime.LoadSceneNow(options.scene);
    } catch (const engine::EngineException& e) {
        errors << "zefo: " << e.what() << '\n';
        return 1;
    }
    engine::HeadlessFrontend frontend(runtime, options.width, options.height);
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
        try {
            ScriptRunner(runtime, input.input(), hooks).RunFile(options.scriptFile);
        } catch (const ScriptError& e) {
            errors << "zefo: " << e.what() << '\n';
            return 1;
        }
        if (options.framesGiven) {
            runtime.RunFrames(options.frames);
        }
    } else {
        runtime.RunFrames(options.frames);
    }
    std::string error;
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
