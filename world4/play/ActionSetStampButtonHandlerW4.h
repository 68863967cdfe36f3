#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "world4/play/ActionParamButtonHandlerW4.h"

namespace zefo {

// The stamp button: with "set-stamp" a picker of seven shapes ("stamp-1" ... "stamp-7"),
// without it a tap adds the current shape at once. The shape is tinted with the pen colour, grey
// while a sub-procedure is edited. Template fields: "stampShapePicker",
// "iconStampShapeHandlers" (stamp k at k - 1) and the parameter button's.
class ActionSetStampButtonHandlerW4 : public ActionParamButtonHandlerW4 {
public:
    static constexpr const char* SET_PEN_COLOR = "Set-pen-color";
    static constexpr engine::Color EDIT_MEMORY_COLOR{0.7f, 0.7f, 0.7f, 1.0f};

    // The envelope; "set-stamp" (default false); the task's stamp and pen colour; picker
    // hidden; listens to "Set-pen-color".
    void Initialize(const ConfigDict& configurationDict) override;
    void OnActionButtonClick(const std::optional<std::string>& interactableCommand) override;
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;

    // A shape without a swatch keeps the picture.
    void SetStampShape(std::int32_t index);
    void SetStampColor(engine::Color color);
    void SetEditMemoryMode(bool editMemoryMode);
    bool EditMemoryMode() const { return _editMemoryMode; }
    bool EnableSetStamp() const { return _enableSetStamp; }
    std::int32_t StampNumber() const { return _actualStamp; }

    void Bind(engine::FieldBinder& binder) override;

protected:
    GameObjectHandler* Picker() const override { return _stampShapePicker.Get(); }

private:
    engine::ObjectRef<GameObjectHandler> _stampShapePicker;
    std::vector<engine::ObjectRef<SpriteHandler>> _iconStampShapeHandlers;
    bool _enableSetStamp = false;
    std::int32_t _actualStamp = 1;
    bool _editMemoryMode = false;
};

}  // namespace zefo
