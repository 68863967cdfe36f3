#pragma once

#include "engine/core/Color.h"
#include "world4/play/ActionColorButtonHandlerW4.h"

namespace zefo {

// The pen colour button. Template fields: "penColorPicker" and the colour button's.
class ActionSetPenColorButtonHandlerW4 : public ActionColorButtonHandlerW4 {
public:
    static constexpr const char* SET_PEN_COLOR = "Set-pen-color";

    ActionSetPenColorButtonHandlerW4() : ActionColorButtonHandlerW4(engine::Color::White()) {}

    // The envelope; the picture takes the task's pen colour; "random-color-option" (default
    // false); listens to "Set-pen-color".
    void Initialize(const ConfigDict& configurationDict) override;
    void OnActionButtonClick(const std::optional<std::string>& interactableCommand) override;
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;

    void SetPenColor(engine::Color color);

    void Bind(engine::FieldBinder& binder) override;

protected:
    GameObjectHandler* Picker() const override { return _penColorPicker.Get(); }

private:
    engine::ObjectRef<GameObjectHandler> _penColorPicker;
};

}  // namespace zefo
