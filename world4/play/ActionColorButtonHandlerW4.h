#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "world4/play/ActionParamButtonHandlerW4.h"

namespace zefo {

// What the pen colour and fill buttons share: a picker of five colours ("color-1" ...
// "color-5") and, when the task allows, a random colour ("color-random"). The swatches' tints
// are the palette; the last swatch is the random one. Template fields "penRandomColorPicker",
// "iconColorSpriteHandlers" and the parameter button's.
class ActionColorButtonHandlerW4 : public ActionParamButtonHandlerW4 {
public:
    // The envelope and "random-color-option".
    ConfigDict SaveStatus() override;

    // What the controller reads for a new command.
    engine::Color Color() const { return _actualColor; }
    bool RandomColor() const { return _randomColor; }
    bool HasRandomColorOption() const { return _hasRandomColorOption; }

    void Bind(engine::FieldBinder& binder) override;

protected:
    explicit ActionColorButtonHandlerW4(engine::Color initialColor) : _actualColor(initialColor) {}

    // A tapped option: a colour swatch by its number (1 ...) or the random one.
    struct ColorChoice {
        bool random = false;
        std::size_t number = 0;
    };
    // The option a picker command names, if the button offers it.
    std::optional<ColorChoice> ReadColorChoice(const std::string& command) const;

    // The picker opens with the random swatch only when the task allows it.
    void OpenColorPicker();
    const SpriteHandler* Swatch(std::size_t index) const;
    std::size_t SwatchCount() const { return _iconColorSpriteHandlers.size(); }

    bool _hasRandomColorOption = false;
    bool _randomColor = false;
    engine::Color _actualColor;

private:
    engine::ObjectRef<GameObjectHandler> _penRandomColorPicker;
    std::vector<engine::ObjectRef<SpriteHandler>> _iconColorSpriteHandlers;
};

}  // namespace zefo
