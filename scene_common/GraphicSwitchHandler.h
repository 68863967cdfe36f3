#pragma once

#include <optional>
#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SpriteRef.h"
#include "engine/core/Vector3.h"
#include "framework/EventButtonHandler.h"
#include "framework/SpriteHandler.h"
#include "scene_common/BackgroundSpriteHandler.h"

namespace zefo {

// An event button that stays down: each primary touch exit toggles it. Switched on, both
// backgrounds show their pressed sprites, the icon sits iconPressedOffset (world) from its rest
// place with iconPressedScale added to its rest scale and shows iconSpritePressed; switched
// off, everything returns to the rest look captured when started (the icon sprite changes only
// when both icon sprites are set). Template fields: "backgroundSpriteHandler",
// "backgroundIconSpriteHandler", "iconSpriteHandler", "iconPressedOffset", "iconPressedScale",
// "iconSpriteDefault", "iconSpritePressed" and the event button's.
class GraphicSwitchHandler : public EventButtonHandler {
public:
    // Remembers the icon's rest place and scale.
    void Start() override;
    bool OnTouchExit(InteractionSource interactionSource,
                     const std::optional<std::string>& interactableCommand) override;

    // Sets the state and its look; switching to the state it has already gives the same look.
    void Switch(bool isSwitched);
    bool IsSwitched() const { return _isSwitched; }

    void Bind(engine::FieldBinder& binder) override;

private:
    engine::ObjectRef<BackgroundSpriteHandler> _backgroundSpriteHandler;
    engine::ObjectRef<BackgroundSpriteHandler> _backgroundIconSpriteHandler;
    engine::ObjectRef<SpriteHandler> _iconSpriteHandler;
    engine::Vector3 _iconPressedOffset;
    engine::Vector3 _iconPressedScale;
    engine::SpriteRef _iconSpriteDefault;
    engine::SpriteRef _iconSpritePressed;
    // The rest place is kept relative to the icon's parent, so a panel that moves after the
    // start takes the rest place along.
    engine::Vector3 _defaultIconPosition;
    engine::Vector3 _defaultIconScale{1.0f, 1.0f, 1.0f};
    bool _isSwitched = false;
};

}  // namespace zefo
