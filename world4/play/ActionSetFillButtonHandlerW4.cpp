/*
 * Lets the player pick a fill colour and raises the new action with it. The first tap opens the
 * picker and enables the button; an option then stores its colour, closes the picker and raises
 * ADD_NEW_ACTION before SET_ENABLED_OR_DISABLED. The chosen colour stays on the button afterwards,
 * for the controller to read through Color().
 */
#include "world4/play/ActionSetFillButtonHandlerW4.h"

#include "world4/logic/RandomSource.h"
#include "world4/play/ActionButtonClickHandlerW4.h"
#include "world4/task/ActionButtonRecord.h"
#include "world4/task/GameConfigW4.h"

namespace zefo {

void ActionSetFillButtonHandlerW4::Initialize(const ConfigDict& configurationDict) {
    const ActionButtonRecord record = ActionButtonRecord::Read(configurationDict);
    InitializeEnvelope(configurationDict);
    _setFill = record.setFill;
    // The envelope has just closed the picker, so this sets the colour and tint but leaves the
    // picture alone.
    SetFillColor(GameConfigW4::INSTANCE().FillColor());
    _hasRandomColorOption = record.randomColorOption;
    SetEnabled(false);
}

void ActionSetFillButtonHandlerW4::SetFillColor(engine::Color color) {
    _actualColor = color;
    SpriteHandler* param = _iconParam.Get();
    if (param == nullptr) {
        return;
    }
    // The random choice shows the last swatch and a plain colour the first: with six swatches,
    // index 5 or 0.
    const SpriteHandler* swatch = Swatch(_randomColor && SwatchCount() > 0 ? SwatchCount() - 1 : 0);
    if (IsPickerShown() && swatch != nullptr) {
        param->SetSprite(swatch->GetSprite(), false);
    }
    // White leaves the random picture in its own colours.
    Tint(param, _randomColor ? engine::Color::White() : color);
}

void ActionSetFillButtonHandlerW4::OnActionButtonClick(
    const std::optional<std::string>& interactableCommand) {
    const std::string command = interactableCommand.value_or("");
    if (command == ActionButtonClickHandlerW4::ACTION_BUTTON) {
        if (CloseOnSecondTap()) {
            return;
        }
        OpenColorPicker();
        SetEnabled(true);
        Raise(SET_ENABLED_OR_DISABLED);
        return;
    }
    if (command == CLOSE) {
        CancelPicker();
        return;
    }
    const auto choice = ReadColorChoice(command);
    if (!choice) {
        return;
    }
    // A random fill is drawn among every swatch, the random one included.
    const std::size_t number = choice->random
                                   ? static_cast<std::size_t>(RandomSource::Process().NextInt(
                                         1, static_cast<std::int32_t>(SwatchCount())))
                                   : choice->number;
    // "color-2" gives number 2 and so index 1. A number without a swatch ends here, with the
    // picker still open and the old colour kept.
    const SpriteHandler* swatch = Swatch(number - 1);
    if (swatch == nullptr) {
        return;
    }
    _isPressed = false;
    // Must be set before SetFillColor, which picks the picture and the tint by it.
    _randomColor = choice->random;
    engine::Color chosen = swatch->GetColor();
    chosen.a = 1.0f;
    // Has to run while the picker is still shown, because SetFillColor changes the picture only
    // then.
    SetFillColor(chosen);
    SetActive(Picker(), false);
    Raise(ADD_NEW_ACTION);
    Raise(SET_ENABLED_OR_DISABLED);
    SetGraphicPressed(false);
}

void ActionSetFillButtonHandlerW4::Bind(engine::FieldBinder& binder) {
    ActionColorButtonHandlerW4::Bind(binder);
    binder.Field("fillColorPicker", _fillColorPicker);
}

}  // namespace zefo
