/*
 * Turns picker commands into colour choices for the buttons built on this class, and fits the
 * picker to the task's random option. A derived button opens the picker through OpenColorPicker,
 * hands a tapped option to ReadColorChoice and gets the tint from Swatch. Option numbers count
 * from 1 while swatches are indexed from 0, so the caller subtracts one.
 */
#include "world4/play/ActionColorButtonHandlerW4.h"

#include "engine/core/GameObject.h"

namespace zefo {

ConfigDict ActionColorButtonHandlerW4::SaveStatus() {
    ConfigDict status = ActionParamButtonHandlerW4::SaveStatus();
    status["random-color-option"] = _hasRandomColorOption;
    return status;
}

std::optional<ActionColorButtonHandlerW4::ColorChoice> ActionColorButtonHandlerW4::ReadColorChoice(
    const std::string& command) const {
    // The pen colour button takes the random swatch at SwatchCount() - 1, which would wrap around
    // on an empty palette, so no choice is given then.
    if (_iconColorSpriteHandlers.empty()) {
        return std::nullopt;
    }
    if (command == "color-random") {
        if (!_hasRandomColorOption) {
            return std::nullopt;
        }
        return ColorChoice{true, 0};
    }
    const auto number = OptionNumber(command, "color-");
    if (!number) {
        return std::nullopt;
    }
    return ColorChoice{false, static_cast<std::size_t>(*number)};
}

void ActionColorButtonHandlerW4::OpenColorPicker() {
    OpenPicker();
    SetActive(_penRandomColorPicker.Get(), _hasRandomColorOption);
    // Without the random swatch the frame has five slots, so no empty slot shows.
    if (GameObjectHandler* picker = Picker()) {
        engine::GameObject* six = picker->gameObject()->Find("Frame");
        engine::GameObject* five = picker->gameObject()->Find("FrameWithoutRandom");
        if (six != nullptr && five != nullptr) {
            six->SetActive(_hasRandomColorOption);
            five->SetActive(!_hasRandomColorOption);
        }
    }
}

const SpriteHandler* ActionColorButtonHandlerW4::Swatch(std::size_t index) const {
    // The bound also covers "color-0": 0 - 1 wraps to the largest size_t, and the result is null.
    return index < _iconColorSpriteHandlers.size() ? _iconColorSpriteHandlers[index].Get()
                                                   : nullptr;
}

void ActionColorButtonHandlerW4::Bind(engine::FieldBinder& binder) {
    ActionParamButtonHandlerW4::Bind(binder);
    binder.Field("penRandomColorPicker", _penRandomColorPicker);
    binder.Field("iconColorSpriteHandlers", _iconColorSpriteHandlers);
}

}  // namespace zefo
