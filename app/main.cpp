#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Version.h"
#include "engine/core/EngineException.h"
#include "engine/core/Runtime.h"
#include "engine/platform/HeadlessFrontend.h"
#include "engine/platform/WindowFrontend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"

namespace {

int Run(const zefo::CommandLineOptions& options) {
    engine::RuntimeSettings settings;
    settings.resourcesRoot = options.resources;
    settings.dataRoot = options.data;
    if (options.fixedDeltaTime > 0.0) {
        settings.fixedDeltaTime = options.fixedDeltaTime;
    }
    engine::Runtime runtime(settings);
    engine::RegisterRenderComponents(runtime.registry());

    if (!options.scene.empty()) {
        try {
            runtime.LoadSceneNow(options.scene);
        } catch (const engine::EngineException& e) {
            std::cerr << "zefo: " << e.what() << '\n';
            return 1;
        }
    }

    std::string error;
    if (options.headless) {
        engine::HeadlessFrontend frontend(runtime, options.width, options.height);
        runtime.RunFrames(options.frames > 0 ? options.frames : 1);
        if (!options.screenshot.empty() && !frontend.SaveScreenshot(options.screenshot, error)) {
            std::cerr << "zefo: " << error << '\n';
            return 1;
        }
        return 0;
    }

    engine::WindowSettings window;
    window.width = options.width;
    window.height = options.height;
    auto frontend = engine::WindowFrontend::Open(runtime, window, error);
    if (!frontend) {
        std::cerr << "zefo: " << error << " (try --headless)\n";
        return 1;
    }
    if (options.fixedDeltaTime > 0.0) {
        while (frontend->PumpEvents() &&
               (options.frames <= 0 || runtime.time().frameCount < options.frames)) {
            runtime.Step();
        }
    } else {
        frontend->Run(options.frames);
    }
    if (!options.screenshot.empty()) {
        engine::Camera* camera = engine::Camera::main();
        const engine::Bitmap picture =
            camera != nullptr
                ? camera->RenderToBitmap(frontend->PixelWidth(), frontend->PixelHeight())
                : engine::Bitmap(frontend->PixelWidth(), frontend->PixelHeight(), {0, 0, 0, 255});
        if (!picture.SavePng(options.screenshot, error)) {
            std::cerr << "zefo: " << error << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const zefo::CommandLineResult result = zefo::ParseCommandLine(arguments);
    if (!result.options) {
        std::cerr << result.error << '\n';
        return 2;
    }
    if (result.options->showHelp) {
        std::cout << zefo::CommandLineHelp();
        return 0;
    }
    if (result.options->showVersion) {
        std::cout << "zefo " << zefo::VERSION << '\n';
        return 0;
    }
    return Run(*result.options);
}
