#pragma once

#include <optional>
#include <string>

#include "framework/EventCommandListener.h"
#include "world4/play/ActionButtonHandlerW4.h"

namespace zefo {

// What the four parameter buttons (pen width, pen colour, stamp, fill) share: a picker that
// opens from the button, a parameter picture, and the pressed look while a finger is on the
// button or the picker is open. Template field "iconParam" besides the button's.
class ActionParamButtonHandlerW4 : public ActionButtonHandlerW4, public EventCommandListener {
public:
    static constexpr const char* CLOSE = "close";

    SpriteHandler* GetIconParamSpriteHandler() const override { return _iconParam.Get(); }
    void OnActionButtonTouchStart(const std::optional<std::string>& interactableCommand) override;
    void OnActionButtonTouchExitOutside(
        const std::optional<std::string>& interactableCommand) override;
    // Picker closed, not pressed.
    virtual void SetToInitSettings();
    // An open picker closes as its close control closes it; nothing when it is shut.
    void ClosePicker() override;
    bool IsPickerShown() const { return IsActive(Picker()); }

    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;

    void Bind(engine::FieldBinder& binder) override;

protected:
    virtual GameObjectHandler* Picker() const = 0;
    // "Initialize" keeps the object's name when the record gives none.
    void InitializeEnvelope(const ConfigDict& configurationDict);
    // Listens once, however often the button is initialised.
    void Listen(const std::string& eventName);
    void OpenPicker();
    // A tap on the button of an open picker closes it: true when it did.
    bool CloseOnSecondTap();
    // The "close" control: picker hidden, released.
    void CancelPicker();

    engine::ObjectRef<SpriteHandler> _iconParam;

private:
    bool _listening = false;
};

}  // namespace zefo
