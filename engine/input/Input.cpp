#include "engine/input/Input.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>
#include <vector>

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
    inputs.erase(std::remove(inputs.begin(), inputs.end(), this), inputs.end());
}

Input* Input::Current() {
    return LiveInputs().empty() ? nullptr : LiveInputs().back();
}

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

void Input::BeginFrame() {
    _buttonDown.fill(false);
    _buttonUp.fill(false);
    _keyDown.reset();
    _keyUp.reset();
    _wheel = {};
    _text.clear();
    while (!_pending.empty() && Apply(_pending.front())) {
        _pending.pop_front();
    }
}

bool Input::Apply(const Event& event) {
    switch (event.type) {
        case EventType::Move:
            _pointer = event.vector;
            return true;
        case EventType::ButtonDown: {
            const std::size_t b = Index(event.button);
            if (_buttonDown[b] || _buttonUp[b]) {
                return false;
            }
            if (event.hasPosition) {
                _pointer = event.vector;
            }
            if (!_buttonHeld[b]) {
                _buttonHeld[b] = true;
                _buttonDown[b] = true;
            }
            return true;
        }
        case EventType::ButtonUp: {
            const std::size_t b = Index(event.button);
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
            _wheel += event.vector;
            return true;
        case EventType::KeyDown: {
            const std::size_t k = Index(event.key);
            if (_keyDown.test(k) || _keyUp.test(k)) {
                return false;
            }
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
            for (std::size_t b = 0; b < _buttonHeld.size(); ++b) {
                if (_buttonHeld[b]) {
                    _buttonHeld[b] = false;
                    _buttonUp[b] = true;
                }
            }
            _keyUp |= _keyHeld;
            _keyHeld.reset();
            return true;
    }
    return true;
}

void Input::InjectPointerMove(Vector2 screenPosition) {
    _pending.push_back({.type = EventType::Move, .vector = screenPosition});
}

void Input::InjectButtonDown(MouseButton button) {
    _pending.push_back({.type = EventType::ButtonDown, .button = button});
}

void Input::InjectButtonUp(MouseButton button) {
    _pending.push_back({.type = EventType::ButtonUp, .button = button});
}

void Input::InjectButtonDown(MouseButton button, Vector2 screenPosition) {
    _pending.push_back({.type = EventType::ButtonDown,
                        .button = button,
                        .hasPosition = true,
                        .vector = screenPosition});
}

void Input::InjectButtonUp(MouseButton button, Vector2 screenPosition) {
    _pending.push_back({.type = EventType::ButtonUp,
                        .button = button,
                        .hasPosition = true,
                        .vector = screenPosition});
}

void Input::InjectWheel(Vector2 delta) {
    _pending.push_back({.type = EventType::Wheel, .vector = delta});
}

void Input::InjectKeyDown(Key key) {
    if (key == Key::None || key == Key::Count) {
        return;
    }
    _pending.push_back({.type = EventType::KeyDown, .key = key});
}

void Input::InjectKeyUp(Key key) {
    if (key == Key::None || key == Key::Count) {
        return;
    }
    _pending.push_back({.type = EventType::KeyUp, .key = key});
}

void Input::InjectText(std::string utf8) {
    if (utf8.empty()) {
        return;
    }
    _pending.push_back({.type = EventType::Text, .text = std::move(utf8)});
}

void Input::InjectReleaseAll() {
    _pending.push_back({.type = EventType::ReleaseAll});
}

}  // namespace engine
