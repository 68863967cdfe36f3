#include "app/HeadlessRun.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/ScriptRunner.h"
#include "engine/core/EngineException.h"
#include "engine/core/Runtime.h"
#include "engine/core/StateDump.h"
#include "engine/input/InputModule.h"
#include "engine/platform/HeadlessFrontend.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/WidgetTree.h"
#include "framework/FrameworkComponents.h"
#include "scene_common/SceneCommonComponents.h"

namespace zefo {
namespace {

bool WriteTextFile(const std::filesystem::path& file, const std::string& text) {
    // Through a temporary file, so that a reader never sees half a dump.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !(out << text) || !out.flush()) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace

bool WriteStateDump(const engine::Runtime& runtime, const std::string& file, std::string& error) {
    if (!WriteTextFile(file, engine::DumpState(runtime).dump(2) + "\n")) {
        error = "cannot write the state dump '" + file + "'";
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
    // The modules' component registrations are called here as they arrive.
    engine::RegisterRenderComponents(runtime.registry());
    engine::RegisterInputComponents(runtime.registry());
    engine::RegisterUiComponents(runtime.registry());
    RegisterFrameworkComponents(runtime.registry());
    RegisterSceneCommonComponents(runtime.registry());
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
