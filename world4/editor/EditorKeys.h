#pragma once

#include <optional>

#include "engine/input/Input.h"

namespace zefo::EditorKeys {

// Keys held while the author clicks; no input (a test without one) holds nothing.
inline bool IsHeld(engine::Key key) {
    const engine::Input* input = engine::Input::Current();
    return input != nullptr && input->GetKey(key);
}

// The left or the right Control key.
inline bool IsControlHeld() {
    return IsHeld(engine::Key::LeftControl) || IsHeld(engine::Key::RightControl);
}

// The lowest digit 1 to 6 held, for the stamp of that number.
inline std::optional<int> HeldStampDigit() {
    constexpr engine::Key DIGITS[] = {engine::Key::Digit1, engine::Key::Digit2,
                                      engine::Key::Digit3, engine::Key::Digit4,
                                      engine::Key::Digit5, engine::Key::Digit6};
    for (int k = 0; k < 6; ++k) {
        if (IsHeld(DIGITS[k])) {
            return k + 1;
        }
    }
    return std::nullopt;
}

}  // namespace zefo::EditorKeys
