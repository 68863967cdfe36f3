#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "world4/play/ActionParamButtonHandlerW4.h"

namespace zefo {

// The fill button: a picker of five colours and optionally a random one, like the pen colour
// button; it starts disabled until a shape is closed. Template fields: "fillColorPicker",
// "penRandomColorPicker", "iconColorSpriteHandlers" and the parameter button's.
class ActionSetFillButtonHandlerW4 : public ActionParamButtonHandlerW4 {
public:
    // The envelope; "set-fill" (read, without effect); the task's fill colour;
    // "random-color-option"; then disabled.
    void Initialize(const ConfigDict& configurationDict) override;
    ConfigDict SaveStatus() override;
    void OnActionButtonClick(const std::optional<std::string>& interactableCommand) override;

    void SetFillColor(engine::Color color);
    engine::Color Color() const { return _actualColor; }
    bool RandomColor() const { return _randomColor; }
    bool HasRandomColorOption() const { return _hasRandomColorOption; }

    void Bind(engine::FieldBinder& binder) override;

protected:
    GameObjectHandler* Picker() const override { return _fillColorPicker.Get(); }

private:
    const SpriteHandler* Swatch(std::size_t index) const;

    engine::ObjectRef<GameObjectHandler> _fillColorPicker;
    engine::ObjectRef<GameObjectHandler> _penRandomColorPicker;
    std::vector<engine::ObjectRef<SpriteHandler>> _iconColorSpriteHandlers;
    bool _hasRandomColorOption = false;
    bool _setFill = false;
    bool _randomColor = false;
    engine::Color _actualColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace zefo
