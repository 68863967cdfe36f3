#include "world4/play/ActionSetPenColorButtonHandlerW4.h"

#include "framework/ObjectCommand.h"
#include "world4/play/ActionButtonClickHandlerW4.h"
#include "world4/play/ActionButtonRecord.h"
#include "world4/play/GameConfigW4.h"

namespace zefo {

void ActionSetPenColorButtonHandlerW4::Initialize(const ConfigDict& configurationDict) {
    const ActionButtonRecord record = ActionButtonRecord::Read(configurationDict);
    InitializeEnvelope(configurationDict);
    SetPenColor(GameConfigW4::INSTANCE().PenColor());
    _hasRandomColorOption = record.randomColorOption;
    Listen(SET_PEN_COLOR);
}

ConfigDict ActionSetPenColorButtonHandlerW4::SaveStatus() {
    ConfigDict status = ActionParamButtonHandlerW4::SaveStatus();
    status["random-color-option"] = _hasRandomColorOption;
    return status;
}

void ActionSetPenColorButtonHandlerW4::SetPenColor(engine::Color color) {
    _actualColor = color;
    Tint(_iconParam.Get(), color);
}

void ActionSetPenColorButtonHandlerW4::OnActionButtonClick(
    const std::optional<std::string>& interactableCommand) {
    const std::string command = interactableCommand.value_or("");
    if (command == ActionButtonClickHandlerW4::ACTION_BUTTON) {
        OpenPicker();
        SetActive(_penRandomColorPicker.Get(), _hasRandomColorOption);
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
    const std::size_t index =
        random ? _iconColorSpriteHandlers.size() - 1 : static_cast<std::size_t>(*number) - 1;
    const SpriteHandler* swatch =
        index < _iconColorSpriteHandlers.size() ? _iconColorSpriteHandlers[index].Get() : nullptr;
    SpriteHandler* param = _iconParam.Get();
    if (swatch == nullptr || param == nullptr) {
        return;
    }
    _isPressed = false;
    _randomColor = random;
    const engine::SpritePtr picture = param->GetSprite();
    const engine::Color tint = param->GetColor();
    _actualColor = swatch->GetColor();
    _actualColor.a = 1.0f;
    Tint(param, _actualColor);
    if (random) {
        param->SetSprite(swatch->GetSprite(), false);
    }
    Raise(ADD_NEW_ACTION);
    // The picture keeps the pen's colour until the command runs.
    param->SetSprite(picture, false);
    Tint(param, tint);
    SetActive(Picker(), false);
    Raise(SET_ENABLED_OR_DISABLED);
    SetGraphicPressed(false);
}

void ActionSetPenColorButtonHandlerW4::OnCommand(const std::string& eventName, const std::string&,
                                                 const std::any& objectCommand) {
    if (eventName != SET_PEN_COLOR) {
        return;
    }
    if (const engine::Color* color = ObjectAs<engine::Color>(objectCommand)) {
        SetPenColor(*color);
    }
}

void ActionSetPenColorButtonHandlerW4::Bind(engine::FieldBinder& binder) {
    ActionParamButtonHandlerW4::Bind(binder);
    binder.Field("penColorPicker", _penColorPicker);
    binder.Field("penRandomColorPicker", _penRandomColorPicker);
    binder.Field("iconColorSpriteHandlers", _iconColorSpriteHandlers);
}

}  // namespace zefo
