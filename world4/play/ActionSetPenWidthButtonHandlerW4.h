#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/SpriteRef.h"
#include "world4/play/ActionParamButtonHandlerW4.h"

namespace zefo {

// The pen width button: a picker of five widths ("width-1" ... "width-5"). Its picture shows the
// pen's width, which changes only when a width command runs ("Set-pen-width"). Template fields:
// "penWidthPicker", "iconWidthParamSprites" (width k at k - 1) and the parameter button's.
class ActionSetPenWidthButtonHandlerW4 : public ActionParamButtonHandlerW4 {
public:
    static constexpr const char* SET_PEN_WIDTH = "Set-pen-width";

    // The envelope; the picture shows the task's pen width; listens to "Set-pen-width".
    void Initialize(const ConfigDict& configurationDict) override;
    void OnActionButtonClick(const std::optional<std::string>& interactableCommand) override;
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;

    // A width without a picture keeps the picture.
    void SetIconWidthParam(std::int32_t index);
    // The width the controller reads for a new command.
    std::int32_t Width() const { return _actualWidth; }

    void Bind(engine::FieldBinder& binder) override;

protected:
    GameObjectHandler* Picker() const override { return _penWidthPicker.Get(); }

private:
    engine::ObjectRef<GameObjectHandler> _penWidthPicker;
    std::vector<engine::SpriteRef> _iconWidthParamSprites;
    std::int32_t _actualWidth = 1;
};

}  // namespace zefo
