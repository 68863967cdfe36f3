#include "app/WindowRun.h"

#include <string>

#include "engine/core/EngineException.h"
#include "engine/core/Runtime.h"
#include "engine/platform/WindowFrontend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"

namespace zefo {

int RunWindow(const CommandLineOptions& options, std::ostream& errors) {
    engine::RuntimeSettings settings;
    settings.resourcesRoot = options.resourcesDir;
    settings.dataRoot = options.dataDir;
    settings.fixedDeltaTime = options.fixedDeltaTime;
    engine::Runtime runtime(settings);
    engine::RegisterRenderComponents(runtime.registry());
    try {
        runtime.LoadSceneNow(options.scene);
    } catch (const engine::EngineException& e) {
        errors << "zefo: " << e.what() << '\n';
        return 1;
    }
    engine::WindowSettings window;
    window.width = options.width;
    window.height = options.height;
    std::string error;
    auto frontend = engine::WindowFrontend::Open(runtime, window, error);
    if (!frontend) {
        errors << "zefo: " << error << " (--headless runs without a window)\n";
        return 1;
    }
    frontend->Run(options.framesGiven ? options.frames : 0);
    if (!options.screenshotFile.empty()) {
        // Drawn again off-screen at the window's size: after Present the window's own
        // picture can no longer be read.
        engine::Camera* camera = engine::Camera::main();
        const engine::Bitmap picture =
            camera != nullptr
                ? camera->RenderToBitmap(frontend->PixelWidth(), frontend->PixelHeight())
                : engine::Bitmap(frontend->PixelWidth(), frontend->PixelHeight(), {0, 0, 0, 255});
        if (!picture.SavePng(options.screenshotFile, error)) {
            errors << "zefo: " << error << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace zefo
