#include "world4/play/ActionSetFillButtonHandlerW4.h"

#include "world4/logic/RandomSource.h"
#include "world4/play/ActionButtonClickHandlerW4.h"
#include "world4/play/ActionButtonRecord.h"
#include "world4/play/GameConfigW4.h"

namespace zefo {

void ActionSetFillButtonHandlerW4::Initialize(const ConfigDict& configurationDict) {
    const ActionButtonRecord record = ActionButtonRecord::Read(configurationDict);
    InitializeEnvelope(configurationDict);
    _setFill = record.setFill;
    SetFillColor(GameConfigW4::INSTANCE().FillColor());
    _hasRandomColorOption = record.randomColorOption;
    SetEnabled(false);
}

ConfigDict ActionSetFillButtonHandlerW4::SaveStatus() {
    ConfigDict status = ActionParamButtonHandlerW4::SaveStatus();
    status["random-color-option"] = _hasRandomColorOption;
    return status;
}

const SpriteHandler* ActionSetFillButtonHandlerW4::Swatch(std::size_t index) const {
    return index < _iconColorSpriteHandlers.size() ? _iconColorSpriteHandlers[index].Get()
                                                   : nullptr;
}

void ActionSetFillButtonHandlerW4::SetFillColor(engine::Color color) {
    _actualColor = color;
    SpriteHandler* param = _iconParam.Get();
    if (param == nullptr) {
        return;
    }
    const SpriteHandler* swatch = Swatch(_randomColor && !_iconColorSpriteHandlers.empty()
                                             ? _iconColorSpriteHandlers.size() - 1
                                             : 0);
    if (IsPickerShown() && swatch != nullptr) {
        param->SetSprite(swatch->GetSprite(), false);
    }
    Tint(param, _randomColor ? engine::Color::White() : color);
}

void ActionSetFillButtonHandlerW4::OnActionButtonClick(
    const std::optional<std::string>& interactableCommand) {
    const std::string command = interactableCommand.value_or("");
    if (command == ActionButtonClickHandlerW4::ACTION_BUTTON) {
        OpenPicker();
        SetActive(_penRandomColorPicker.Get(), _hasRandomColorOption);
        SetEnabled(true);
        Raise(SET_ENABLED_OR_DISABLED);
        return;
    }
    if (command == CLOSE) {
        CancelPicker();
        return;
    }
    const bool random = command == "color-random";
    const auto number = OptionNumber(command, "color-");
    if (_iconColorSpriteHandlers.empty() || (!random && !number) ||
        (random && !_hasRandomColorOption)) {
        return;
    }
    // A random fill is drawn among every swatch, the random one included.
    const std::size_t index =
        random ? static_cast<std::size_t>(RandomSource::Process().NextInt(
                     1, static_cast<std::int32_t>(_iconColorSpriteHandlers.size())))
               : static_cast<std::size_t>(*number);
    const SpriteHandler* swatch = Swatch(index - 1);
    if (swatch == nullptr) {
        return;
    }
    _isPressed = false;
    _randomColor = random;
    engine::Color chosen = swatch->GetColor();
    chosen.a = 1.0f;
    SetFillColor(chosen);
    SetActive(Picker(), false);
    Raise(ADD_NEW_ACTION);
    Raise(SET_ENABLED_OR_DISABLED);
    SetGraphicPressed(false);
}

void ActionSetFillButtonHandlerW4::Bind(engine::FieldBinder& binder) {
    ActionParamButtonHandlerW4::Bind(binder);
    binder.Field("fillColorPicker", _fillColorPicker);
    binder.Field("penRandomColorPicker", _penRandomColorPicker);
    binder.Field("iconColorSpriteHandlers", _iconColorSpriteHandlers);
}

}  // namespace zefo
