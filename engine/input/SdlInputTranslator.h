#pragma once

#include <optional>

#include <SDL.h>

#include "engine/core/Vector2.h"
#include "engine/input/Input.h"

namespace engine {

// Turns SDL events of a window into injected Input events: the mouse, the first finger of a
// touch screen as the left button, the keyboard (by scancode) and typed text.
//
// Mouse positions arrive in window points and touches as fractions of the window; both are
// converted to pixels of the render output, which differ on high-DPI screens.
class SdlInputTranslator final {
public:
    explicit SdlInputTranslator(Input& input) : _input(input) {}

    // Sizes of the window in points and of the render output in pixels. With a window and
    // renderer, they are read now and again whenever the window changes size.
    void SetSurface(Vector2 windowPoints, Vector2 outputPixels);
    void Attach(SDL_Window* window, SDL_Renderer* renderer);

    // Injects what the event means for the game; false for events that are not input.
    bool Translate(const SDL_Event& event);

    // The key at a scancode; Key::None for keys the game does not name.
    static Key KeyFromScancode(SDL_Scancode scancode);

private:
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromTouch(float x, float y) const;
    void RefreshSurface();

    Input& _input;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    Vector2 _windowPoints{1.0f, 1.0f};
    Vector2 _outputPixels{1.0f, 1.0f};
    std::optional<SDL_FingerID> _finger;  // the finger acting as the left button
};

}  // namespace engine
