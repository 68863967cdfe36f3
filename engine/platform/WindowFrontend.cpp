/*
 * Opens an SDL window and drives the runtime from it. Run alternates PumpEvents with
 * Runtime::Step; it does not draw by itself, because the constructor registers RenderFrame as an
 * after-frame stage of the runtime. RenderFrame draws the main camera through the backend, then
 * the overlays straight on the SDL renderer, then presents. The stage holds a pointer to this
 * object, so the runtime must outlive the window.
 */
#include "engine/platform/WindowFrontend.h"

#include <algorithm>
#include <chrono>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/QuitRequest.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// A frame longer than this (a breakpoint, a stalled disk) counts as this long, so the game
// does not jump ahead.
constexpr double LONGEST_FRAME = 0.25;

}  // namespace

std::unique_ptr<WindowFrontend> WindowFrontend::Open(Runtime& runtime,
                                                     const WindowSettings& settings,
                                                     std::string& error) {
    // SDL counts the starts of a subsystem, so each failure path below, and the destructor, gives
    // back exactly this one.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the display: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(settings.width, 64), std::max(settings.height, 64), flags);
    if (window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 rendererFlags =
        SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rendererFlags);
    if (renderer == nullptr) {
        // No GPU: the software renderer still works, slower.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Ask the renderer itself, since the software one may have come from the fallback. If the
    // query fails, the zeroed info counts as not software.
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Log::Info(std::string("window renderer: ") + (info.name != nullptr ? info.name : "?"));
    return std::unique_ptr<WindowFrontend>(new WindowFrontend(runtime, window, renderer, software));
}

WindowFrontend::WindowFrontend(Runtime& runtime, SDL_Window* window, SDL_Renderer* renderer,
                               bool software)
    : _runtime(runtime), _window(window), _renderer(renderer) {
    _backend = std::make_unique<SdlRenderBackend>(renderer, SdlRenderBackend::Options{software});
    _stage = _runtime.AddStage(FramePhase::AfterFrame, "window render", [this] { RenderFrame(); });
}

WindowFrontend::~WindowFrontend() {
    // The order matters: first the stage, so no frame can call into a dying object, then the
    // backend that draws with the renderer, then the renderer before its window, and the video
    // subsystem last.
    _runtime.RemoveStage(_stage);
    _backend.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowFrontend::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    _listeners.push_back(std::move(listener));
}

void WindowFrontend::AddOverlay(std::function<void(SDL_Renderer*)> overlay) {
    _overlays.push_back(std::move(overlay));
}

bool WindowFrontend::IsFullscreen() const {
    // SDL's desktop flag includes the plain full-screen bit, so either kind of full screen counts
    // here.
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowFrontend::ToggleFullscreen() {
    SDL_SetWindowFullscreen(_window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowFrontend::WindowToPixel(float x, float y, float& px, float& py) const {
    int w = 1;
    int h = 1;
    SDL_GetWindowSize(_window, &w, &h);
    // A window 1280 points wide with 2560 output pixels maps x = 100 to 100 * 2560 / 1280 = 200.
    // The lower bound of 1 avoids dividing by zero.
    px = x * static_cast<float>(PixelWidth()) / static_cast<float>(std::max(w, 1));
    py = y * static_cast<float>(PixelHeight()) / static_cast<float>(std::max(h, 1));
}

bool WindowFrontend::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Listeners run in the order they were added. They must not add another listener from
        // here, as growing the vector would invalidate this loop.
        for (const auto& listener : _listeners) {
            listener(event);
        }
        if (event.type == SDL_QUIT) {
            // When closing is refused the event is simply consumed and the window stays open. Once
            // false, _open is not set back, so later calls keep returning false.
            if (QuitRequest::MayClose()) {
                _open = false;
            }
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 &&
                   event.key.repeat == 0) {
            // Key repeats are filtered out above; holding F11 would otherwise flip the mode again
            // and again.
            ToggleFullscreen();
        }
    }
    // The game's own quit (the main screen's button) ends the run here, between frames.
    if (QuitRequest::IsRequested()) {
        _open = false;
    }
    return _open;
}

void WindowFrontend::RenderFrame() {
    if (Camera* camera = Camera::main()) {
        camera->Render(*_backend);
    } else {
        _backend->Clear({0, 0, 0, 255});
    }
    for (const auto& overlay : _overlays) {
        overlay(_renderer);
    }
    _backend->Present();
}

int WindowFrontend::Run(int maxFrames) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int frames = 0;
    // Events are pumped before the limit is checked, so they are handled once more after the last
    // frame.
    while (PumpEvents() && (maxFrames <= 0 || frames < maxFrames)) {
        const auto now = Clock::now();
        // A stall of 3 seconds becomes a step of 0.25; the rest is dropped, not carried over,
        // because `last` moves to the real time.
        const double seconds =
            std::min(std::chrono::duration<double>(now - last).count(), LONGEST_FRAME);
        last = now;
        _runtime.Step(seconds);
        ++frames;
    }
    return frames;
}

}  // namespace engine
