#include "app/WindowRun.h"

#include <string>

#include <SDL.h>

#include "app/GameSetup.h"
#include "app/HeadlessRun.h"
#include "app/ScriptRunner.h"
#include "engine/core/Runtime.h"
#include "engine/input/SdlInputTranslator.h"
#include "engine/platform/WindowFrontend.h"
#include "engine/render/Camera.h"
#include "engine/ui/ImGuiWidgetRenderer.h"
#include "engine/ui/ScreenRect.h"

namespace zefo {
namespace {

// Removes a frame stage when the things it uses go.
class StageGuard final {
public:
    StageGuard(engine::Runtime& runtime, int stage) : _runtime(runtime), _stage(stage) {}
    ~StageGuard() { _runtime.RemoveStage(_stage); }
    StageGuard(const StageGuard&) = delete;
    StageGuard& operator=(const StageGuard&) = delete;

private:
    engine::Runtime& _runtime;
    int _stage;
};

// What the main camera shows, drawn again off-screen at the window's size: after Present the
// window's own picture can no longer be read.
engine::Bitmap CameraPicture(const engine::WindowFrontend& frontend) {
    engine::Camera* camera = engine::Camera::main();
    return camera != nullptr
               ? camera->RenderToBitmap(frontend.PixelWidth(), frontend.PixelHeight())
               : engine::Bitmap(frontend.PixelWidth(), frontend.PixelHeight(), {0, 0, 0, 255});
}

}  // namespace

int RunWindow(const CommandLineOptions& options, std::ostream& errors,
              const std::function<void(engine::WindowFrontend&)>& opened) {
    GameRuntime game(options, false);
    engine::Runtime& runtime = game.runtime();
    if (!game.SetFirstTask(options, errors) || !game.LoadFirstScene(options.scene, errors)) {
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
    // The window's mouse, touch and keys reach the game through the input; the widgets are
    // drawn over the scene and tell the game where the pointer belongs to them.
    engine::SdlInputTranslator translator(game.input());
    translator.Attach(frontend->Window(), frontend->Renderer());
    frontend->AddEventListener(
        [&translator](const SDL_Event& event) { translator.Translate(event); });
    engine::ImGuiWidgetRenderer widgets(frontend->Renderer(), frontend->Window());
    const StageGuard pointerStage(
        runtime, runtime.AddStage(engine::FramePhase::BeforeUpdate, "pointer over widgets", [&] {
            // Once a frame, for the pointer test and the drawing alike: the window may have
            // been resized, or moved to a screen of other density.
            widgets.SetScale(
                engine::UiCanvas::FitScale({static_cast<float>(frontend->PixelWidth()),
                                            static_cast<float>(frontend->PixelHeight())},
                                           engine::UiCanvas::LAYOUT_POINTS));
            game.input().SetPointerOverUi(
                widgets.IsPointerOverWidgets(runtime, game.input().pointerPosition()));
        }));
    // The widgets run every frame (their clicks, the keyboard) and are drawn when the frame is.
    frontend->AddOverlay(
        [&] { widgets.Prepare(runtime, game.input(), runtime.time().unscaledDeltaTime); },
        [&](SDL_Renderer*) { widgets.DrawPrepared(); });
    if (opened) {
        opened(*frontend);
    }
    if (!options.scriptFile.empty()) {
        ScriptRunner::Hooks hooks;
        hooks.frame = [&] {
            if (!frontend->PumpEvents()) {
                throw ScriptError("the window was closed");
            }
            runtime.Step();
        };
        hooks.screenshot = [&](const std::string& file, std::string& message) {
            return CameraPicture(*frontend).SavePng(file, message);
        };
        hooks.dump = [&runtime](const std::string& file, std::string& message) {
            return WriteStateDump(runtime, file, message);
        };
        if (!game.RunScript(options.scriptFile, hooks, errors)) {
            return 1;
        }
        if (options.framesGiven) {
            frontend->Run(options.frames);
        }
    } else {
        frontend->Run(options.framesGiven ? options.frames : 0);
    }
    if (!options.screenshotFile.empty()) {
        if (!CameraPicture(*frontend).SavePng(options.screenshotFile, error)) {
            errors << "zefo: " << error << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace zefo
