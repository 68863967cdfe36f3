#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "framework/EventCommandListener.h"
#include "framework/GameObjectHandler.h"
#include "scene_common/BackgroundSpriteHandler.h"
#include "world4/play/GraphicActionButtonIconProperties.h"

namespace zefo {

// The pressed look of a plain action button, switched by "Graphic-Action-button-switch-on" and
// "Graphic-Action-button-switch-off" for its own button. Template fields: "gameObjectHandler",
// "backgroundSpriteHandler", and per icon, in parallel lists: "iconSpriteHandlers",
// "iconPressedOffsets", "iconPressedScales", "iconSpritesDefault", "iconSpritesPressed" (the
// last four may be shorter: missing entries are zero or no picture).
class GraphicActionButtonHandlerW4 : public GameObjectHandler, public EventCommandListener {
public:
    static constexpr const char* SWITCH_ON = "Graphic-Action-button-switch-on";
    static constexpr const char* SWITCH_OFF = "Graphic-Action-button-switch-off";

    void Start() override;
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;

    bool IsPressed() const { return _isPressed; }
    const std::vector<GraphicActionButtonIconProperties>& IconProperties() const {
        return _iconProperties;
    }

    void Bind(engine::FieldBinder& binder) override;

private:
    void Switch(bool on);
    // The template's parallel lists as one list (references are set by then).
    void BuildIconProperties();

    engine::ObjectRef<GameObjectHandler> _gameObjectHandler;
    engine::ObjectRef<BackgroundSpriteHandler> _backgroundSpriteHandler;
    std::vector<GraphicActionButtonIconProperties> _iconProperties;
    std::vector<engine::ObjectRef<SpriteHandler>> _iconSpriteHandlers;
    std::vector<engine::Vector3> _iconPressedOffsets;
    std::vector<engine::Vector3> _iconPressedScales;
    std::vector<engine::SpriteRef> _iconSpritesDefault;
    std::vector<engine::SpriteRef> _iconSpritesPressed;
    bool _isPressed = false;
};

}  // namespace zefo
