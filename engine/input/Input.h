#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/input/Key.h"
#include "engine/input/MouseButton.h"

namespace engine {

// The pointer, mouse buttons, wheel, keys and typed text as the game sees them in one frame.
//
// Frontends, tests and the script runner never change the state directly: they inject events
// (Inject*), which BeginFrame applies in their order at the start of the next frame. Each frame
// reports what happened in it: a button or key that went down and up within one frame is seen
// both going down and going up (down first) and is not held afterwards. A second press, or a
// press after a release of the same button or key, waits for the next frame, so no transition
// is lost and "down" always comes before "up" within a frame.
//
// Screen positions are in pixels of the render output, origin at the top left, y down. One
// Input is current at a time (the last constructed that is still alive), like the runtime.
class Input {
public:
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input* Current();
    static Input& Get();  // the current input; there must be one

    // Starts a frame: clears the per-frame state and applies the injected events.
    void BeginFrame();

    // --- Reading (valid after BeginFrame) ---
    Vector2 pointerPosition() const { return _pointer; }
    // Held at the end of the frame's events.
    bool GetMouseButton(MouseButton button) const { return _buttonHeld[Index(button)]; }
    // Went down, or up, in this frame.
    bool GetMouseButtonDown(MouseButton button) const { return _buttonDown[Index(button)]; }
    bool GetMouseButtonUp(MouseButton button) const { return _buttonUp[Index(button)]; }
    // Wheel steps of this frame; y above 0 is the wheel turned away from the user (up).
    Vector2 mouseScrollDelta() const { return _wheel; }

    // Keys as the game sees them: none while a text field of the user interface has the
    // keyboard, so that typing a space into a form does not also pause the game.
    bool GetKey(Key key) const { return !_keyboardTaken && RawKey(key); }
    bool GetKeyDown(Key key) const { return !_keyboardTaken && RawKeyDown(key); }
    bool GetKeyUp(Key key) const { return !_keyboardTaken && RawKeyUp(key); }
    // The same by key name (see Key.h); an unknown name throws std::invalid_argument, since a
    // misspelt key would otherwise never fire.
    bool GetKey(std::string_view name) const { return GetKey(KeyByName(name)); }
    bool GetKeyDown(std::string_view name) const { return GetKeyDown(KeyByName(name)); }
    bool GetKeyUp(std::string_view name) const { return GetKeyUp(KeyByName(name)); }
    bool anyKey() const { return !_keyboardTaken && _keyHeld.any(); }
    bool anyKeyDown() const { return !_keyboardTaken && _keyDown.any(); }
    // The keys whoever has the keyboard: for the user interface itself.
    bool RawKey(Key key) const { return _keyHeld.test(Index(key)); }
    bool RawKeyDown(Key key) const { return _keyDown.test(Index(key)); }
    bool RawKeyUp(Key key) const { return _keyUp.test(Index(key)); }

    // UTF-8 text typed in this frame (for text fields).
    const std::string& inputString() const { return _text; }

    // Whether the pointer is over the user interface (a widget that takes it, an open list),
    // as the UI layer last reported; the game may leave such presses to the widgets.
    bool pointerOverUi() const { return _pointerOverUi; }
    void SetPointerOverUi(bool over) { _pointerOverUi = over; }
    // Whether a text field has the keyboard, as the UI layer last reported.
    bool keyboardTakenByUi() const { return _keyboardTaken; }
    void SetKeyboardTakenByUi(bool taken) { _keyboardTaken = taken; }

    // --- Injection (applied at the start of the next frame) ---
    void InjectPointerMove(Vector2 screenPosition);
    void InjectButtonDown(MouseButton button);
    void InjectButtonUp(MouseButton button);
    // Moves the pointer there first (a touch or a scripted tap lands at a place).
    void InjectButtonDown(MouseButton button, Vector2 screenPosition);
    void InjectButtonUp(MouseButton button, Vector2 screenPosition);
    void InjectWheel(Vector2 delta);
    void InjectKeyDown(Key key);
    void InjectKeyUp(Key key);
    void InjectText(std::string utf8);
    // Releases every held button and key (the window lost the focus: no key stays stuck).
    void InjectReleaseAll();

    // Events injected and not yet applied.
    bool HasPendingEvents() const { return !_pending.empty(); }

private:
    enum class EventType { Move, ButtonDown, ButtonUp, Wheel, KeyDown, KeyUp, Text, ReleaseAll };
    struct Event {
        EventType type = EventType::Move;
        MouseButton button = MouseButton::Left;
        Key key = Key::None;
        bool hasPosition = false;
        Vector2 vector;  // position or wheel delta
        std::string text;
    };

    static constexpr int BUTTON_COUNT = 3;
    static std::size_t Index(MouseButton button) { return static_cast<std::size_t>(button); }
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static Key KeyByName(std::string_view name);

    void Push(EventType type, MouseButton button = MouseButton::Left, Key key = Key::None,
              std::optional<Vector2> vector = std::nullopt, std::string text = {});
    // Applies one event; false when it has to wait for the next frame.
    bool Apply(const Event& event);

    std::deque<Event> _pending;

    Vector2 _pointer;
    std::array<bool, BUTTON_COUNT> _buttonHeld{};
    std::array<bool, BUTTON_COUNT> _buttonDown{};
    std::array<bool, BUTTON_COUNT> _buttonUp{};
    Vector2 _wheel;
    std::bitset<KEY_COUNT> _keyHeld;
    std::bitset<KEY_COUNT> _keyDown;
    std::bitset<KEY_COUNT> _keyUp;
    std::string _text;
    bool _pointerOverUi = false;
    bool _keyboardTaken = false;
};

}  // namespace engine
