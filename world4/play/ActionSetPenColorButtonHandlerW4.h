#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "world4/play/ActionParamButtonHandlerW4.h"

namespace zefo {

// The pen colour button: a picker of five colours ("color-1" ... "color-5") and, when the task
// allows, a random colour ("color-random"). The swatches' tints are the palette; the last swatch
// is the random one. Template fields: "penColorPicker", "penRandomColorPicker",
// "iconColorSpriteHandlers" and the parameter button's.
class ActionSetPenColorButtonHandlerW4 : public ActionParamButtonHandlerW4 {
public:
    static constexpr const char* SET_PEN_COLOR = "Set-pen-color";

    // The envelope; the picture takes the task's pen colour; "random-color-option" (default
    // false); listens to "Set-pen-color".
    void Initialize(const ConfigDict& configurationDict) override;
    // The envelope and "random-color-option".
    ConfigDict SaveStatus() override;
    void OnActionButtonClick(const std::optional<std::string>& interactableCommand) override;
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;

    // What the controller reads for a new command.
    engine::Color Color() const { return _actualColor; }
    bool RandomColor() const { return _randomColor; }
    bool HasRandomColorOption() const { return _hasRandomColorOption; }
    void SetPenColor(engine::Color color);

    void Bind(engine::FieldBinder& binder) override;

protected:
    GameObjectHandler* Picker() const override { return _penColorPicker.Get(); }

private:
    engine::ObjectRef<GameObjectHandler> _penColorPicker;
    engine::ObjectRef<GameObjectHandler> _penRandomColorPicker;
    std::vector<engine::ObjectRef<SpriteHandler>> _iconColorSpriteHandlers;
    bool _hasRandomColorOption = false;
    bool _randomColor = false;
    engine::Color _actualColor = engine::Color::White();
};

}  // namespace zefo
