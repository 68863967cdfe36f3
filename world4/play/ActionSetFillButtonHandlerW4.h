#pragma once

#include "engine/core/Color.h"
#include "world4/play/ActionColorButtonHandlerW4.h"

namespace zefo {

// The fill button: colours like the pen colour button; it starts disabled until a shape is
// closed. Template fields: "fillColorPicker" and the colour button's.
class ActionSetFillButtonHandlerW4 : public ActionColorButtonHandlerW4 {
public:
    ActionSetFillButtonHandlerW4() : ActionColorButtonHandlerW4({0.0f, 0.0f, 0.0f, 1.0f}) {}

    // The envelope; "set-fill" (read, without effect); the task's fill colour;
    // "random-color-option"; then disabled.
    void Initialize(const ConfigDict& configurationDict) override;
    void OnActionButtonClick(const std::optional<std::string>& interactableCommand) override;

    void SetFillColor(engine::Color color);

    void Bind(engine::FieldBinder& binder) override;

protected:
    GameObjectHandler* Picker() const override { return _fillColorPicker.Get(); }

private:
    engine::ObjectRef<GameObjectHandler> _fillColorPicker;
    bool _setFill = false;
};

}  // namespace zefo
