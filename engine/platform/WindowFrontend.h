#pragma once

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

// A resizable, high-DPI aware SDL window showing the runtime's main camera after every frame.
// F11 switches full screen. The camera keeps its orthographic size; its aspect follows the
// window. Other modules read the SDL events (input, widgets) and draw over the scene
// (widgets) through the hooks below.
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
    // Runs frames with the real frame time until the window closes or `maxFrames` (0: no
    // limit) have run; returns the number run.
    int Run(int maxFrames = 0);

    // Every SDL event, before the frontend's own handling.
    void AddEventListener(std::function<void(const SDL_Event&)> listener);
    // Drawn after the scene, before the frame is shown.
    void AddOverlay(std::function<void(SDL_Renderer*)> overlay);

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
    WindowFrontend(Runtime& runtime, SDL_Window* window, SDL_Renderer* renderer, bool software);
    void RenderFrame();

    Runtime& _runtime;
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    std::unique_ptr<SdlRenderBackend> _backend;
    std::vector<std::function<void(const SDL_Event&)>> _listeners;
    std::vector<std::function<void(SDL_Renderer*)>> _overlays;
    int _stage = 0;
    bool _open = true;
};

}  // namespace engine
