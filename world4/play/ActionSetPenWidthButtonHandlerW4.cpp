/*
 * Lets the player pick a pen width for a new action while the button goes on showing the pen's
 * present width. A chosen option sets the width, raises ADD_NEW_ACTION and then restores the
 * previous one. The lasting change comes through OnCommand, when "Set-pen-width" brings the width.
 */
#include "world4/play/ActionSetPenWidthButtonHandlerW4.h"

#include <cstdint>

#include "engine/render/RenderResources.h"
#include "framework/ObjectCommand.h"
#include "world4/play/ActionButtonClickHandlerW4.h"
#include "world4/task/GameConfigW4.h"

namespace zefo {

void ActionSetPenWidthButtonHandlerW4::Initialize(const ConfigDict& configurationDict) {
    InitializeEnvelope(configurationDict);
    // A task width outside the pictures leaves the stored width as it was.
    SetIconWidthParam(GameConfigW4::INSTANCE().PenWidth());
    Listen(SET_PEN_WIDTH);
}

void ActionSetPenWidthButtonHandlerW4::SetIconWidthParam(std::int32_t index) {
    // With five pictures, 1 to 5 are accepted and width 3 takes index 2; 0 or 6 changes neither
    // the number nor the picture.
    if (index < 1 || static_cast<std::size_t>(index) > _iconWidthParamSprites.size()) {
        return;
    }
    _actualWidth = index;
    if (SpriteHandler* param = _iconParam.Get()) {
        param->SetSprite(engine::RenderResources::Get().Resolve(
                             _iconWidthParamSprites[static_cast<std::size_t>(index - 1)]),
                         false);
    }
}

void ActionSetPenWidthButtonHandlerW4::OnActionButtonClick(
    const std::optional<std::string>& interactableCommand) {
    const std::string command = interactableCommand.value_or("");
    if (command == ActionButtonClickHandlerW4::ACTION_BUTTON) {
        if (CloseOnSecondTap()) {
            return;
        }
        OpenPicker();
        Raise(SET_ENABLED_OR_DISABLED);
        return;
    }
    if (command == CLOSE) {
        CancelPicker();
        return;
    }
    const auto width = OptionNumber(command, "width-");
    // Tested here as well because SetIconWidthParam returns silently on a bad width, and the
    // action would then be raised with the old one.
    if (!width || *width < 1 || static_cast<std::size_t>(*width) > _iconWidthParamSprites.size()) {
        return;
    }
    _isPressed = false;
    const std::int32_t previous = _actualWidth;
    // Width() must give the new value while the action is raised. With the pen at 2, a tap on
    // "width-4" makes it 4 during the event and 2 again after the restore below.
    SetIconWidthParam(*width);
    SetActive(Picker(), false);
    Raise(ADD_NEW_ACTION);
    // The picture keeps the pen's width until the command runs.
    SetIconWidthParam(previous);
    Raise(SET_ENABLED_OR_DISABLED);
    SetGraphicPressed(false);
}

void ActionSetPenWidthButtonHandlerW4::OnCommand(const std::string& eventName, const std::string&,
                                                 const std::any& objectCommand) {
    if (eventName != SET_PEN_WIDTH) {
        return;
    }
    // The width may come boxed as int or as a 64-bit integer; an object of another type is
    // ignored.
    if (const int* width = ObjectAs<int>(objectCommand)) {
        SetIconWidthParam(*width);
    } else if (const std::int64_t* wide = ObjectAs<std::int64_t>(objectCommand)) {
        SetIconWidthParam(static_cast<std::int32_t>(*wide));
    }
}

void ActionSetPenWidthButtonHandlerW4::Bind(engine::FieldBinder& binder) {
    ActionParamButtonHandlerW4::Bind(binder);
    binder.Field("penWidthPicker", _penWidthPicker);
    binder.Field("iconWidthParamSprites", _iconWidthParamSprites);
}

}  // namespace zefo
