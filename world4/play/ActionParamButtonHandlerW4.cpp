/*
 * Keeps the open and pressed state that a picker button goes through between taps. On a tap the
 * derived class tries CloseOnSecondTap first and calls OpenPicker when that returns false.
 * Cancelling is handled here down to its event, whereas a chosen option is finished by the derived
 * class, which hides the picker and raises the events itself.
 */
#include "world4/play/ActionParamButtonHandlerW4.h"

#include "framework/GameEngine.h"

namespace zefo {

void ActionParamButtonHandlerW4::OnActionButtonTouchStart(const std::optional<std::string>&) {
    SetGraphicPressed(true);
}

void ActionParamButtonHandlerW4::OnActionButtonTouchExitOutside(const std::optional<std::string>&) {
    SetGraphicPressed(false);
}

void ActionParamButtonHandlerW4::SetToInitSettings() {
    // Same end state as CancelPicker, but no event is raised.
    _isPressed = false;
    SetActive(Picker(), false);
    SetGraphicPressed(false);
}

void ActionParamButtonHandlerW4::OnCommand(const std::string&, const std::string&,
                                           const std::any&) {}

void ActionParamButtonHandlerW4::InitializeEnvelope(const ConfigDict& configurationDict) {
    // Copied before the base Initialize, which can change the name.
    const std::string name = gameObject()->name();
    GameObjectHandler::Initialize(configurationDict);
    if (!configurationDict.contains("name")) {
        gameObject()->SetName(name);
    }
    // Templates keep the picker active so that its swatches are set up; it starts closed.
    SetActive(Picker(), false);
}

void ActionParamButtonHandlerW4::Listen(const std::string& eventName) {
    if (_listening) {
        return;
    }
    _listening = true;
    GameEngine::INSTANCE().EventManager().RegisterEventCommandListener(eventName, *this);
}

void ActionParamButtonHandlerW4::OpenPicker() {
    _isPressed = true;
    SetActive(Picker(), true);
}

void ActionParamButtonHandlerW4::ClosePicker() {
    // Without this check, closing a picker that is already shut would still raise
    // SET_ENABLED_OR_DISABLED.
    if (IsPickerShown()) {
        CancelPicker();
    }
}

bool ActionParamButtonHandlerW4::CloseOnSecondTap() {
    if (!IsPickerShown()) {
        return false;
    }
    CancelPicker();
    return true;
}

void ActionParamButtonHandlerW4::CancelPicker() {
    // Released and hidden before the event goes out, so a listener that asks the button finds it
    // closed.
    _isPressed = false;
    SetActive(Picker(), false);
    Raise(SET_ENABLED_OR_DISABLED);
    SetGraphicPressed(false);
}

void ActionParamButtonHandlerW4::Bind(engine::FieldBinder& binder) {
    ActionButtonHandlerW4::Bind(binder);
    binder.Field("iconParam", _iconParam);
}

}  // namespace zefo
