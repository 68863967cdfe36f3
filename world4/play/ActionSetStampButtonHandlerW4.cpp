/*
 * Adds a stamp action, either at once or after a shape is picked, as the task's "set-stamp"
 * decides. In both cases the stamp number travels as the text of the ADD_NEW_ACTION command. A
 * picked shape stays on the button as the current one. The tint follows the pen colour through
 * "Set-pen-color", unless the edit mode holds it grey.
 */
#include "world4/play/ActionSetStampButtonHandlerW4.h"

#include "framework/ObjectCommand.h"
#include "world4/play/ActionButtonClickHandlerW4.h"
#include "world4/task/ActionButtonRecord.h"
#include "world4/task/GameConfigW4.h"

namespace zefo {

void ActionSetStampButtonHandlerW4::Initialize(const ConfigDict& configurationDict) {
    const ActionButtonRecord record = ActionButtonRecord::Read(configurationDict);
    InitializeEnvelope(configurationDict);
    _enableSetStamp = record.setStamp;
    // A task saved without a stamp (0) starts with the first shape.
    SetStampShape(GameConfigW4::INSTANCE().InitialStamp());
    SetStampColor(GameConfigW4::INSTANCE().PenColor());
    SetActive(Picker(), false);
    Listen(SET_PEN_COLOR);
}

void ActionSetStampButtonHandlerW4::SetStampShape(std::int32_t index) {
    // The stored stamp starts at 1, so ignoring a 0 from the task leaves the first shape current.
    if (index < 1 || static_cast<std::size_t>(index) > _iconStampShapeHandlers.size()) {
        return;
    }
    // The number is taken even when the swatch or the picture is absent; only the drawing is
    // skipped.
    _actualStamp = index;
    const SpriteHandler* swatch =
        _iconStampShapeHandlers[static_cast<std::size_t>(index - 1)].Get();
    SpriteHandler* param = _iconParam.Get();
    if (swatch != nullptr && param != nullptr) {
        param->SetSprite(swatch->GetSprite(), false);
    }
}

void ActionSetStampButtonHandlerW4::SetStampColor(engine::Color color) {
    // In edit mode the given colour is dropped, not remembered, so a pen colour that arrives
    // meanwhile has to be passed again later.
    Tint(_iconParam.Get(), _editMemoryMode ? EDIT_MEMORY_COLOR : color);
}

void ActionSetStampButtonHandlerW4::SetEditMemoryMode(bool editMemoryMode) {
    _editMemoryMode = editMemoryMode;
    // Leaving the mode clears the flag only; the picture stays grey until the next SetStampColor.
    if (editMemoryMode) {
        Tint(_iconParam.Get(), EDIT_MEMORY_COLOR);
    }
}

void ActionSetStampButtonHandlerW4::OnActionButtonClick(
    const std::optional<std::string>& interactableCommand) {
    const std::string command = interactableCommand.value_or("");
    if (command == ActionButtonClickHandlerW4::ACTION_BUTTON ||
        command == ActionButtonClickHandlerW4::ACTION_PARAM) {
        // Comes before the test of _enableSetStamp, so an open picker is closed by either part of
        // the button in both modes.
        if (CloseOnSecondTap()) {
            return;
        }
        if (_enableSetStamp) {
            OpenPicker();
            const SpriteHandler* param = _iconParam.Get();
            for (const auto& reference : _iconStampShapeHandlers) {
                if (param != nullptr && reference.Get() != nullptr) {
                    // The swatches are tinted again at each opening, so they match the picture's
                    // present colour, be it the pen's or the grey.
                    Tint(reference.Get(), param->GetColor());
                }
            }
            Raise(SET_ENABLED_OR_DISABLED);
        } else {
            _isPressed = false;
            // No picker was opened on this path, so SET_ENABLED_OR_DISABLED is not raised.
            Raise(ADD_NEW_ACTION, std::to_string(_actualStamp));
            SetGraphicPressed(false);
        }
        return;
    }
    if (command == CLOSE) {
        CancelPicker();
        return;
    }
    const auto stamp = OptionNumber(command, "stamp-");
    // SetStampShape would skip a bad number silently, yet the event below would still carry it, so
    // it is stopped here.
    if (!stamp || *stamp < 1 || static_cast<std::size_t>(*stamp) > _iconStampShapeHandlers.size()) {
        return;
    }
    _isPressed = false;
    // "stamp-4" makes 4 the current stamp, shows the swatch at index 3 and raises the action with
    // "4".
    SetStampShape(*stamp);
    SetActive(Picker(), false);
    Raise(ADD_NEW_ACTION, std::to_string(*stamp));
    Raise(SET_ENABLED_OR_DISABLED);
    SetGraphicPressed(false);
}

void ActionSetStampButtonHandlerW4::OnCommand(const std::string& eventName, const std::string&,
                                              const std::any& objectCommand) {
    if (eventName != SET_PEN_COLOR) {
        return;
    }
    if (const engine::Color* color = ObjectAs<engine::Color>(objectCommand)) {
        SetStampColor(*color);
    }
}

void ActionSetStampButtonHandlerW4::Bind(engine::FieldBinder& binder) {
    ActionParamButtonHandlerW4::Bind(binder);
    binder.Field("stampShapePicker", _stampShapePicker);
    binder.Field("iconStampShapeHandlers", _iconStampShapeHandlers);
}

}  // namespace zefo
