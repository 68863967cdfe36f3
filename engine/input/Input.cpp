/*
 * Collects injected events in a queue and turns them into the input state of a frame. The Inject
 * methods only queue; BeginFrame clears what belongs to one frame and applies events in order
 * until one has to wait, so the state stays still between two calls. A button or key shows at most
 * one press and one release per frame, which keeps quick taps from being lost. The live inputs
 * form a static list whose last entry is the current one.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/FrameChanges.h"

namespace engine {

namespace {

// Live inputs in construction order; the last is current. A list rather than a chain, so that
// destroying them out of order leaves nothing dangling.
std::vector<Input*>& LiveInputs() {
    static std::vector<Input*> inputs;
    return inputs;
}

}  // namespace

Input::Input() {
    LiveInputs().push_back(this);
}

Input::~Input() {
    auto& inputs = LiveInputs();
    // Removed by value from wherever it stands; if it was the last, the one before it becomes
    // current again.
    inputs.erase(std::remove(inputs.begin(), inputs.end(), this), inputs.end());
}

Input* Input::Current() {
    return LiveInputs().empty() ? nullptr : LiveInputs().back();
}

// Needs a live Input. Code that may run without one asks Current and checks for null.
Input& Input::Get() {
    Input* input = Current();
    assert(input != nullptr && "no engine::Input exists");
    return *input;
}

Key Input::KeyByName(std::string_view name) {
    if (const auto key = KeyFromName(name)) {
        return *key;
    }
    throw std::invalid_argument("unknown key name \"" + std::string(name) + "\"");
}

// Held buttons, held keys and the pointer carry over from the last frame; presses, releases, wheel
// and text start empty.
void Input::BeginFrame() {
    _buttonDown.fill(false);
    _buttonUp.fill(false);
    _keyDown.reset();
    _keyUp.reset();
    _wheel = {};
    _text.clear();
    // Stops at the first refused event, and all behind it wait too, so the order is kept. For
    // down, up, down of one button, this frame shows a press and a release, the next one the
    // second press.
    while (!_pending.empty() && Apply(_pending.front())) {
        _pending.pop_front();
        FrameChanges::Mark();
    }
}

bool Input::Apply(const Event& event) {
    switch (event.type) {
        case EventType::Move:
            _pointer = event.vector;
            return true;
        case EventType::ButtonDown: {
            const std::size_t b = Index(event.button);
            // A press is refused after a press or release in the same frame. So when both flags
            // are set, the press came first. The check precedes any change, so a refused event can
            // be applied whole later.
            if (_buttonDown[b] || _buttonUp[b]) {
                return false;
            }
            if (event.hasPosition) {
                _pointer = event.vector;
            }
            // A press of a button already held may move the pointer but counts as no new press.
            if (!_buttonHeld[b]) {
                _buttonHeld[b] = true;
                _buttonDown[b] = true;
            }
            return true;
        }
        case EventType::ButtonUp: {
            const std::size_t b = Index(event.button);
            // A release may share the frame with its press; only a second release has to wait.
            if (_buttonUp[b]) {
                return false;
            }
            if (event.hasPosition) {
                _pointer = event.vector;
            }
            if (_buttonHeld[b]) {
                _buttonHeld[b] = false;
                _buttonUp[b] = true;
            }
            return true;
        }
        case EventType::Wheel:
            // Added up over the frame: (0,1) and (0,2) give (0,3).
            _wheel += event.vector;
            return true;
        case EventType::KeyDown: {
            const std::size_t k = Index(event.key);
            // Keys follow the same rule as buttons.
            if (_keyDown.test(k) || _keyUp.test(k)) {
                return false;
            }
            // Repeated key-down events of a held key end here without a new press.
            if (!_keyHeld.test(k)) {
                _keyHeld.set(k);
                _keyDown.set(k);
            }
            return true;
        }
        case EventType::KeyUp: {
            const std::size_t k = Index(event.key);
            if (_keyUp.test(k)) {
                return false;
            }
            if (_keyHeld.test(k)) {
                _keyHeld.reset(k);
                _keyUp.set(k);
            }
            return true;
        }
        case EventType::Text:
            _text += event.text;
            return true;
        case EventType::ReleaseAll:
            // Applied without waiting: a button still held here has no release yet in this frame,
            // since a press after a release is refused.
            for (std::size_t b = 0; b < _buttonHeld.size(); ++b) {
                if (_buttonHeld[b]) {
                    _buttonHeld[b] = false;
                    _buttonUp[b] = true;
                }
            }
            // The held keys become releases before they are cleared; the other way round the
            // releases would be lost.
            _keyUp |= _keyHeld;
            _keyHeld.reset();
            return true;
    }
    // Reached only by a type outside the cases above; true takes it off the queue, where it would
    // otherwise block the rest.
    return true;
}

// Fields that a type doesn't use hold fillers, and Apply ignores them. hasPosition tells a click
// without a position from one at (0,0).
void Input::Push(EventType type, MouseButton button, Key key, std::optional<Vector2> vector,
                 std::string text) {
    Event event;
    event.type = type;
    event.button = button;
    event.key = key;
    event.hasPosition = vector.has_value();
    event.vector = vector.value_or(Vector2{});
    event.text = std::move(text);
    _pending.push_back(std::move(event));
    // Input is a reason to draw: whatever it sets off is shown in the next frame.
    FrameChanges::Mark();
}

void Input::InjectPointerMove(Vector2 screenPosition) {
    Push(EventType::Move, MouseButton::Left, Key::None, screenPosition);
}

void Input::InjectButtonDown(MouseButton button) {
    Push(EventType::ButtonDown, button);
}

void Input::InjectButtonUp(MouseButton button) {
    Push(EventType::ButtonUp, button);
}

void Input::InjectButtonDown(MouseButton button, Vector2 screenPosition) {
    Push(EventType::ButtonDown, button, Key::None, screenPosition);
}

void Input::InjectButtonUp(MouseButton button, Vector2 screenPosition) {
    Push(EventType::ButtonUp, button, Key::None, screenPosition);
}

void Input::InjectWheel(Vector2 delta) {
    // The delta travels in the same field as a position; the wheel case reads it as an amount and
    // leaves the pointer alone.
    Push(EventType::Wheel, MouseButton::Left, Key::None, delta);
}

void Input::InjectKeyDown(Key key) {
    // Keeps None and Count out of the key sets, which Apply indexes by key.
    if (key != Key::None && key != Key::Count) {
        Push(EventType::KeyDown, MouseButton::Left, key);
    }
}

void Input::InjectKeyUp(Key key) {
    if (key != Key::None && key != Key::Count) {
        Push(EventType::KeyUp, MouseButton::Left, key);
    }
}

void Input::InjectText(std::string utf8) {
    // Empty text would change nothing, yet Push would still ask for a new frame.
    if (!utf8.empty()) {
        Push(EventType::Text, MouseButton::Left, Key::None, std::nullopt, std::move(utf8));
    }
}

void Input::InjectReleaseAll() {
    // Queued like the rest, so a press injected just before is still seen, followed by its
    // release.
    Push(EventType::ReleaseAll);
}

}  // namespace engine
