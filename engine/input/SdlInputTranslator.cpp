/*
 * Translates SDL events into injected Input events and keeps the two sizes needed to turn SDL
 * positions into output pixels. Translate is the way in: it converts positions with FromWindow or
 * FromTouch and keys with KeyFromScancode, and the game sees the result after Input's next
 * BeginFrame. The sizes come from SetSurface, called directly or through Attach and
 * RefreshSurface. _finger remembers the one finger acting as the left button, from its down event
 * until its up event or a loss of focus.
 */
#include "engine/input/SdlInputTranslator.h"

namespace engine {

// Takes both sizes or neither, so an old window size is never paired with a new output size and
// FromWindow never divides by zero.
void SdlInputTranslator::SetSurface(Vector2 windowPoints, Vector2 outputPixels) {
    // A minimised window reports 0x0; keep a usable scale.
    if (windowPoints.x > 0 && windowPoints.y > 0 && outputPixels.x > 0 && outputPixels.y > 0) {
        _windowPoints = windowPoints;
        _outputPixels = outputPixels;
    }
}

// The pointers are stored without ownership and used again at each size change, so both must stay
// valid while window events are translated. The renderer may be null.
void SdlInputTranslator::Attach(SDL_Window* window, SDL_Renderer* renderer) {
    _window = window;
    _renderer = renderer;
    RefreshSurface();
}

void SdlInputTranslator::RefreshSurface() {
    // Without an attached window, the sizes given to SetSurface stay in force.
    if (_window == nullptr) {
        return;
    }
    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    // The output starts equal to the window, which gives a scale of 1 when there is no renderer.
    int outputW = windowW;
    int outputH = windowH;
    if (_renderer != nullptr) {
        SDL_GetRendererOutputSize(_renderer, &outputW, &outputH);
    }
    SetSurface({static_cast<float>(windowW), static_cast<float>(windowH)},
               {static_cast<float>(outputW), static_cast<float>(outputH)});
}

// With a window of 800x600 points and an output of 1600x1200 pixels, (100, 50) becomes (200, 100).
Vector2 SdlInputTranslator::FromWindow(float x, float y) const {
    return {x * _outputPixels.x / _windowPoints.x, y * _outputPixels.y / _windowPoints.y};
}

// Fractions need only the output size: at 1600x1200, (0.5, 0.25) becomes (800, 300).
Vector2 SdlInputTranslator::FromTouch(float x, float y) const {
    return {x * _outputPixels.x, y * _outputPixels.y};
}

// Other buttons, such as the side buttons of a mouse, give nullopt, as Input has room for three
// buttons only.
static std::optional<MouseButton> ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

// True means that the event was input, not that something was injected: mouse events made from
// touches, auto-repeat and unnamed keys are dropped and still return true.
bool SdlInputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL also reports touches as a mouse; the finger events below handle them.
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return true;
            }
            _input.InjectPointerMove(
                FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Without this, one touch would press the left button twice, as a mouse and as a
            // finger.
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                return true;
            }
            const auto button = ButtonOf(event.button.button);
            if (!button) {
                return true;
            }
            const Vector2 at =
                FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                _input.InjectButtonDown(*button, at);
            } else {
                _input.InjectButtonUp(*button, at);
            }
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                return true;
            }
            // SDL reports flipped scrolling with the opposite sign, so a preciseY of -2 becomes 2
            // again. The precise values also keep fractions of a step.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            _input.InjectWheel({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            return true;
        }
        case SDL_FINGERDOWN:
            // SDL can also report the mouse as a touch; the mouse events above handle it.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || _finger) {
                return true;
            }
            _finger = event.tfinger.fingerId;
            _input.InjectButtonDown(MouseButton::Left, FromTouch(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            if (_finger && *_finger == event.tfinger.fingerId &&
                event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                _input.InjectPointerMove(FromTouch(event.tfinger.x, event.tfinger.y));
            }
            return true;
        case SDL_FINGERUP:
            if (_finger && *_finger == event.tfinger.fingerId &&
                event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                _finger.reset();
                _input.InjectButtonUp(MouseButton::Left,
                                      FromTouch(event.tfinger.x, event.tfinger.y));
            }
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is not a new press: the key is held.
            if (event.key.repeat != 0) {
                return true;
            }
            // A scancode stands for a place on the keyboard, so the key does not depend on the
            // layout; typed characters arrive through SDL_TEXTINPUT.
            const Key key = KeyFromScancode(event.key.keysym.scancode);
            if (key == Key::None) {
                return true;
            }
            if (event.type == SDL_KEYDOWN) {
                _input.InjectKeyDown(key);
            } else {
                _input.InjectKeyUp(key);
            }
            return true;
        }
        case SDL_TEXTINPUT:
            // The characters live inside the event; the std::string parameter copies them, so they
            // outlast it.
            _input.InjectText(event.text.text);
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Forgetting the finger lets the next touch start afresh, and a late up event of
                // the old one no longer matches and injects nothing.
                _finger.reset();
                _input.InjectReleaseAll();
                return true;
            }
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                RefreshSurface();
            }
            // A size change returns false although it was used here, so the caller can still
            // handle it.
            return false;
        default:
            return false;
    }
}

Key SdlInputTranslator::KeyFromScancode(SDL_Scancode scancode) {
    const int code = static_cast<int>(scancode);
    // SDL's scancodes run in the same order as Key over these stretches.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        // The offset carries over: SDL_SCANCODE_C is 2 past A, and so is Key::C.
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    }
    // Both orders put 0 after 9, so the range runs upwards and 0 lands nine places past Digit1.
    // The keypad range works the same way.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + code - SDL_SCANCODE_1);
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + code - SDL_SCANCODE_F1);
    }
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_0) {
        return static_cast<Key>(static_cast<int>(Key::Keypad1) + code - SDL_SCANCODE_KP_1);
    }
    // The remaining keys are matched one by one; a new Key needs a case here, or Translate drops
    // it as Key::None.
    switch (scancode) {
        case SDL_SCANCODE_RETURN:
            return Key::Return;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_MINUS:
            return Key::Minus;
        case SDL_SCANCODE_EQUALS:
            return Key::Equals;
        case SDL_SCANCODE_LEFTBRACKET:
            return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return Key::RightBracket;
        case SDL_SCANCODE_BACKSLASH:
            return Key::Backslash;
        case SDL_SCANCODE_SEMICOLON:
            return Key::Semicolon;
        case SDL_SCANCODE_APOSTROPHE:
            return Key::Apostrophe;
        case SDL_SCANCODE_GRAVE:
            return Key::Grave;
        case SDL_SCANCODE_COMMA:
            return Key::Comma;
        case SDL_SCANCODE_PERIOD:
            return Key::Period;
        case SDL_SCANCODE_SLASH:
            return Key::Slash;
        case SDL_SCANCODE_INSERT:
            return Key::Insert;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_KP_DIVIDE:
            return Key::KeypadDivide;
        case SDL_SCANCODE_KP_MULTIPLY:
            return Key::KeypadMultiply;
        case SDL_SCANCODE_KP_MINUS:
            return Key::KeypadMinus;
        case SDL_SCANCODE_KP_PLUS:
            return Key::KeypadPlus;
        case SDL_SCANCODE_KP_ENTER:
            return Key::KeypadEnter;
        case SDL_SCANCODE_KP_PERIOD:
            return Key::KeypadPeriod;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_LGUI:
            return Key::LeftGUI;
        case SDL_SCANCODE_RCTRL:
            return Key::RightControl;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_RGUI:
            return Key::RightGUI;
        default:
            return Key::None;
    }
}

}  // namespace engine
