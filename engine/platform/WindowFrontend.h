#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SdlRenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Runtime;

struct WindowSettings {
    std::string title = "Zefo";
    int width = 1280;  // in window points; the pixels may be more on a high-DPI screen
    int height = 800;
    bool fullscreen = false;
    bool vsync = true;
};

// A resizable, high-DPI aware SDL window showing the runtime's main camera. F11 switches full
// screen. The camera keeps its orthographic size; its aspect follows the window. Other modules
// read the SDL events (input, widgets) and draw over the scene (widgets) through the hooks
// below.
//
// A frame is drawn only when it would look other than the one on screen: after an event, or
// when FrameChanges moved on since the last drawn frame. Run paces the frames at the display's
// refresh where vsync holds, else at 60 Hz; between frames with nothing to draw it sleeps
// until an event comes or the next frame is due, so routines and scheduled calls keep time.
class WindowFrontend final {
public:
    // Null and `error` filled when there is no display or no renderer.
    static std::unique_ptr<WindowFrontend> Open(Runtime& runtime, const WindowSettings& settings,
                                                std::string& error);
    ~WindowFrontend();
    WindowFrontend(const WindowFrontend&) = delete;
    WindowFrontend& operator=(const WindowFrontend&) = delete;

    // Handles the waiting events; false once the window was closed (or quit was asked).
    bool PumpEvents();
    // Runs paced frames with the real frame time until the window closes or `maxFrames` (0: no
    // limit) have run; returns the number run.
    int Run(int maxFrames = 0);

    // Every SDL event, before the frontend's own handling.
    void AddEventListener(std::function<void(const SDL_Event&)> listener);
    // Drawn after the scene, before the frame is shown.
    void AddOverlay(std::function<void(SDL_Renderer*)> overlay);
    // An overlay in two steps: `prepare` runs every frame before the window decides whether
    // to draw (it marks FrameChanges when its picture changed), `draw` only in drawn frames.
    void AddOverlay(std::function<void()> prepare, std::function<void(SDL_Renderer*)> draw);
    // Called after each frame that was drawn and shown.
    void AddPresentListener(std::function<void()> listener);

    // Frames drawn and shown, and frames left out because nothing had changed.
    std::uint64_t framesDrawn() const { return _framesDrawn; }
    std::uint64_t framesSkipped() const { return _framesSkipped; }
    // Whether presenting waits for the display's refresh (as the renderer reports it).
    bool vsync() const { return _vsync; }
    // Seconds from one frame to the next that Run aims at.
    double framePeriod() const { return _framePeriod; }

    void ToggleFullscreen();
    bool IsFullscreen() const;
    // Output size in pixels (more than the window's size in points on a high-DPI screen).
    int PixelWidth() const { return _backend->Width(); }
    int PixelHeight() const { return _backend->Height(); }
    // A window position in points (as mouse events give it) in output pixels.
    void WindowToPixel(float x, float y, float& px, float& py) const;

    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    RenderBackend& Backend() { return *_backend; }

private:
    WindowFrontend(Runtime& runtime, SDL_Window* window, SDL_Renderer* renderer, bool software,
                   bool vsync);
    void HandleEvent(const SDL_Event& event);
    void RenderFrame();
    // Waits out the rest of a frame begun at `frameStart` (seconds of the steady clock).
    void Pace(double frameStart);

    Runtime& _runtime;
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    std::unique_ptr<SdlRenderBackend> _backend;
    std::vector<std::function<void(const SDL_Event&)>> _listeners;
    std::vector<std::function<void()>> _preparers;
    std::vector<std::function<void(SDL_Renderer*)>> _overlays;
    std::vector<std::function<void()>> _presentListeners;
    int _stage = 0;
    bool _open = true;
    bool _vsync = false;
    double _framePeriod = 1.0 / 60.0;
    bool _mustDraw = true;            // an event came: the window may need its picture again
    std::uint64_t _drawnVersion = 0;  // FrameChanges at the last drawn frame
    bool _drewLastFrame = false;
    std::uint64_t _framesDrawn = 0;
    std::uint64_t _framesSkipped = 0;
};

}  // namespace engine
