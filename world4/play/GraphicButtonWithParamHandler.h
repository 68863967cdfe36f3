#pragma once

#include <vector>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SpriteRef.h"
#include "engine/core/Vector3.h"
#include "framework/GameObjectHandler.h"
#include "framework/SpriteHandler.h"

namespace zefo {

// The pressed look of a parameter button: the background shows its pressed picture and the
// icons sink a little while a picker is open or a finger is on the button. Template fields:
// "iconSpritesHandlers", "iconPressedOffset", "iconPressedScale", "defaultBackgroundSprite",
// "pressedBackgroundSprite", "backgroundSpriteHandler".
class GraphicButtonWithParamHandler : public GameObjectHandler {
public:
    // Nothing when unchanged, so the icons never sink twice.
    void SetPressed(bool isPressed);
    bool IsPressed() const { return _isPressed; }

    void Bind(engine::FieldBinder& binder) override;

private:
    std::vector<engine::ObjectRef<SpriteHandler>> _iconSpritesHandlers;
    engine::Vector3 _iconPressedOffset;
    engine::Vector3 _iconPressedScale;
    engine::SpriteRef _defaultBackgroundSprite;
    engine::SpriteRef _pressedBackgroundSprite;
    engine::ObjectRef<SpriteHandler> _backgroundSpriteHandler;
    bool _isPressed = false;
};

}  // namespace zefo
