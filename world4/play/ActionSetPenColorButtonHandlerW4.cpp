/*
 * Lets the player pick a pen colour for a new action while the button goes on showing the pen's
 * present colour. A chosen option dresses the picture in the new colour, raises ADD_NEW_ACTION and
 * then puts the old look back. The shown colour moves on when a "Set-pen-color" event reaches
 * OnCommand.
 */
#include "world4/play/ActionSetPenColorButtonHandlerW4.h"

#include "framework/ObjectCommand.h"
#include "world4/play/ActionButtonClickHandlerW4.h"
#include "world4/task/ActionButtonRecord.h"
#include "world4/task/GameConfigW4.h"

namespace zefo {

void ActionSetPenColorButtonHandlerW4::Initialize(const ConfigDict& configurationDict) {
    const ActionButtonRecord record = ActionButtonRecord::Read(configurationDict);
    InitializeEnvelope(configurationDict);
    SetPenColor(GameConfigW4::INSTANCE().PenColor());
    _hasRandomColorOption = record.randomColorOption;
    Listen(SET_PEN_COLOR);
}

void ActionSetPenColorButtonHandlerW4::SetPenColor(engine::Color color) {
    _actualColor = color;
    Tint(_iconParam.Get(), color);
}

void ActionSetPenColorButtonHandlerW4::OnActionButtonClick(
    const std::optional<std::string>& interactableCommand) {
    const std::string command = interactableCommand.value_or("");
    if (command == ActionButtonClickHandlerW4::ACTION_BUTTON) {
        if (CloseOnSecondTap()) {
            return;
        }
        OpenColorPicker();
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
    // With six swatches the random choice takes index 5, and "color-3" takes index 2.
    // ReadColorChoice has already turned away an empty palette, so the subtraction for the random
    // one cannot wrap.
    const SpriteHandler* swatch = Swatch(choice->random ? SwatchCount() - 1 : choice->number - 1);
    SpriteHandler* param = _iconParam.Get();
    // Checked before anything changes: a missing swatch or picture leaves the picker open and the
    // stored colour as it was.
    if (swatch == nullptr || param == nullptr) {
        return;
    }
    _isPressed = false;
    _randomColor = choice->random;
    // Picture and tint are saved before the new look is applied, since they are needed again after
    // the event.
    const engine::SpritePtr picture = param->GetSprite();
    const engine::Color tint = param->GetColor();
    _actualColor = swatch->GetColor();
    // The swatch's alpha belongs to its display, so the stored colour is made opaque.
    _actualColor.a = 1.0f;
    Tint(param, _actualColor);
    if (_randomColor) {
        param->SetSprite(swatch->GetSprite(), false);
    }
    Raise(ADD_NEW_ACTION);
    // The picture keeps the pen's colour until the command runs.
    param->SetSprite(picture, false);
    // Only the look goes back; _actualColor keeps the chosen colour until SetPenColor is next
    // called.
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
    // An object that is not a colour is ignored.
    if (const engine::Color* color = ObjectAs<engine::Color>(objectCommand)) {
        SetPenColor(*color);
    }
}

void ActionSetPenColorButtonHandlerW4::Bind(engine::FieldBinder& binder) {
    ActionColorButtonHandlerW4::Bind(binder);
    binder.Field("penColorPicker", _penColorPicker);
}

}  // namespace zefo
