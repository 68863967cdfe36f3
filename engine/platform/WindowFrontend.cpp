/*
 * Opens an SDL window with a renderer and runs the game loop in it. Run repeats three steps:
 * PumpEvents passes waiting events to HandleEvent, the runtime's Step advances the game, and Pace
 * waits out the rest of the period. RenderFrame is registered as an AfterFrame stage of the
 * runtime, so Run never calls it directly. The steps share _mustDraw, set by an event and cleared
 * by a drawn frame, and _drewLastFrame, which tells Pace whether a picture was presented.
 */
#include "engine/platform/WindowFrontend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>

#include <SDL.h>
#include <SDL_opengl.h>

#include "engine/core/FrameChanges.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/QuitRequest.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// A frame longer than this (a breakpoint, a stalled disk) counts as this long, so the game
// does not jump ahead.
constexpr double LONGEST_FRAME = 0.25;
// Without vsync (software rendering, a driver that ignores it) frames come at this rate.
constexpr double PACED_RATE = 60.0;

// Uses the steady clock, so a change of the system time cannot make a frame's length negative or
// huge.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Rounds to the nearest millisecond: 0.0167 s gives 17, and a rest under half a millisecond gives
// 0, which ends the wait in Pace.
int WholeMilliseconds(double seconds) {
    return static_cast<int>(std::lround(seconds * 1000.0));
}

// Whether an OpenGL renderer draws on the CPU (Mesa's llvmpipe and softpipe, a virtual
// machine's or remote desktop's fallback): SDL's own software renderer is quicker at this 2D
// picture, by half in a window of a virtual X server.
bool DrawsOpenGlOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The six-letter prefix takes in SDL's "opengl" and "opengles2" drivers alike; any other
    // driver leaves before a GL call is made.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::string_view(info.name).substr(0, 6) != "opengl") {
        return false;
    }
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    // Looked up at run time, so nothing here links against the GL library. The call needs a
    // current context, which a freshly created OpenGL renderer has.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(name));
    // Searched as a substring, because the driver's text usually goes on with versions and other
    // details.
    for (const std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (text.find(cpu) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

bool IsPointerMotion(const SDL_Event& event) {
    return event.type == SDL_MOUSEMOTION || event.type == SDL_FINGERMOTION;
}

}  // namespace

// Builds up in the order video subsystem, window, renderer, and each failure undoes the earlier
// steps in reverse. On success the new frontend owns both handles, and its destructor does the
// cleanup.
std::unique_ptr<WindowFrontend> WindowFrontend::Open(Runtime& runtime,
                                                     const WindowSettings& settings,
                                                     std::string& error) {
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
        // The message is copied before the cleanup, since later SDL calls may replace it.
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Vsync is only a request here; what the renderer really grants is read back below.
    Uint32 rendererFlags =
        SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rendererFlags);
    if (renderer != nullptr && DrawsOpenGlOnTheCpu(renderer)) {
        // A fresh window: the OpenGL one would give its surface through OpenGL again.
        Log::Info("OpenGL draws on the processor here; drawing with the software renderer");
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        // Must be set before the new window gets its surface, because SDL consults the hint when
        // it creates one.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window =
            SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(settings.width, 64), std::max(settings.height, 64), flags);
        if (window == nullptr) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return nullptr;
        }
        // The old pointer is dead; null leads into the software fallback below.
        renderer = nullptr;
    }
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
    // Zeroed first, so if the query fails the flags read as none and the name as null: the log
    // shows "?" and pacing falls to the timer.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    const bool vsync = !software && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info(std::string("window renderer: ") + (info.name != nullptr ? info.name : "?") +
              (vsync ? ", vsync" : ", paced at 60 Hz"));
    return std::unique_ptr<WindowFrontend>(
        new WindowFrontend(runtime, window, renderer, software, vsync));
}

// Takes over the window and the renderer. The stage is added last, when the backend and the period
// it relies on are ready, and it captures this, so it must be removed before the object goes.
WindowFrontend::WindowFrontend(Runtime& runtime, SDL_Window* window, SDL_Renderer* renderer,
                               bool software, bool vsync)
    : _runtime(runtime), _window(window), _renderer(renderer), _vsync(vsync) {
    _backend = std::make_unique<SdlRenderBackend>(renderer, SdlRenderBackend::Options{software});
    _framePeriod = 1.0 / PACED_RATE;
    SDL_DisplayMode mode{};
    // The display's own rate counts only under vsync: 144 Hz gives a period of about 6.9 ms. SDL
    // reports 0 for an unknown rate, and then the 60 Hz period stays. A failed display index of -1
    // is raised to 0.
    if (_vsync &&
        SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(window), 0), &mode) == 0 &&
        mode.refresh_rate > 0) {
        _framePeriod = 1.0 / mode.refresh_rate;
    }
    _stage = _runtime.AddStage(FramePhase::AfterFrame, "window render", [this] { RenderFrame(); });
}

// The stage goes first so that no later Step can call into a dead frontend. The backend is reset
// by hand because members are destroyed only after this body, when its renderer would already be
// gone.
WindowFrontend::~WindowFrontend() {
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

// The two halves go into separate lists whose indices need not match, since one-step overlays add
// no preparer. Both kinds share one drawing order, the order of adding.
void WindowFrontend::AddOverlay(std::function<void()> prepare,
                                std::function<void(SDL_Renderer*)> draw) {
    _preparers.push_back(std::move(prepare));
    _overlays.push_back(std::move(draw));
}

void WindowFrontend::AddPresentListener(std::function<void()> listener) {
    _presentListeners.push_back(std::move(listener));
}

bool WindowFrontend::IsFullscreen() const {
    // SDL's desktop flag includes the plain fullscreen bit, so a nonzero result covers both kinds
    // of full screen.
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowFrontend::ToggleFullscreen() {
    SDL_SetWindowFullscreen(_window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Scales by the ratio of pixels to points: in a window 1280 points and 2560 pixels wide, x = 100
// becomes 200. The size is held to at least 1 to avoid a division by zero.
void WindowFrontend::WindowToPixel(float x, float y, float& px, float& py) const {
    int w = 1;
    int h = 1;
    SDL_GetWindowSize(_window, &w, &h);
    px = x * static_cast<float>(PixelWidth()) / static_cast<float>(std::max(w, 1));
    py = y * static_cast<float>(PixelHeight()) / static_cast<float>(std::max(h, 1));
}

void WindowFrontend::HandleEvent(const SDL_Event& event) {
    // Input, a resize, the window shown again: the next frame is drawn whatever changed.
    _mustDraw = true;
    for (const auto& listener : _listeners) {
        listener(event);
    }
    if (event.type == SDL_QUIT) {
        // The request can be refused, and then the window stays open and the run goes on.
        if (QuitRequest::MayClose()) {
            _open = false;
        }
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 &&
               event.key.repeat == 0) {
        // Key repeats are filtered out above, so holding F11 switches once instead of flickering.
        ToggleFullscreen();
    }
}

// Empties the queue before answering. Pace handles events too, so a close that arrived during its
// wait is reported by the next call here.
bool WindowFrontend::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
    }
    // The game's own quit (the main screen's button) ends the run here, between frames.
    if (QuitRequest::IsRequested()) {
        _open = false;
    }
    return _open;
}

void WindowFrontend::RenderFrame() {
    for (const auto& prepare : _preparers) {
        prepare();
    }
    // The preparers have to run before this line, since their marks move the version compared
    // here. The first frame is drawn in any case because _mustDraw starts true.
    _drewLastFrame = _mustDraw || FrameChanges::Version() != _drawnVersion;
    if (!_drewLastFrame) {
        ++_framesSkipped;
        return;
    }
    _mustDraw = false;
    if (Camera* camera = Camera::main()) {
        camera->Render(*_backend);
    } else {
        _backend->Clear({0, 0, 0, 255});
    }
    for (const auto& overlay : _overlays) {
        overlay(_renderer);
    }
    _backend->Present();
    // Read after drawing, so marks made by the camera or the overlays while they drew count as
    // shown. A mark made by a present listener below comes later and causes another drawn frame.
    _drawnVersion = FrameChanges::Version();
    ++_framesDrawn;
    for (const auto& listener : _presentListeners) {
        listener();
    }
}

void WindowFrontend::Pace(double frameStart) {
    const double now = Now();
    // Half a period tells a present that waited from one that returned at once. At 60 Hz, a frame
    // that ends after 3 ms did not wait and goes to the timer below, while one that ends after 16
    // ms returns here. Skipped frames present nothing and use the timer.
    if (_drewLastFrame && _vsync && now - frameStart >= _framePeriod * 0.5) {
        return;  // presenting waited for the display
    }
    const int rest = WholeMilliseconds(frameStart + _framePeriod - now);
    if (rest <= 0) {
        return;
    }
    // An event starts the next frame at once, so a tap is shown without delay; while frames
    // are being drawn anyway, pointer motion waits for the next one instead of adding frames.
    const double due = frameStart + _framePeriod;
    // The rest is worked out anew from the fixed due time, so a stream of pointer motion cannot
    // lengthen the frame.
    for (int wait = rest; wait > 0; wait = WholeMilliseconds(due - Now())) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, wait) != 1) {
            return;
        }
        // The wait took this event off the queue, so PumpEvents will not see it; it has to be
        // handled here.
        HandleEvent(event);
        if (!(_drewLastFrame && IsPointerMotion(event))) {
            return;
        }
    }
}

// Events are pumped before the limit is checked, so the queue is emptied once more even after the
// last frame.
int WindowFrontend::Run(int maxFrames) {
    double last = Now();
    int frames = 0;
    while (PumpEvents() && (maxFrames <= 0 || frames < maxFrames)) {
        const double now = Now();
        // A pause of 2 s is stepped as 0.25 s. The start time below is kept uncapped, so the other
        // 1.75 s are dropped and not caught up later.
        const double seconds = std::min(now - last, LONGEST_FRAME);
        last = now;
        _runtime.Step(seconds);
        ++frames;
        // Gets the time the frame began, so the work done in Step counts towards the period.
        Pace(now);
    }
    return frames;
}

}  // namespace engine
