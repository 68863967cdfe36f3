#pragma once

#include <optional>
#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "framework/EventButtonHandler.h"
#include "framework/SpriteHandler.h"
#include "scene_common/BackgroundSpriteHandler.h"

namespace zefo {

// An event button with a pressed look: from a primary touch start to its touch exit the
// background shows its pressed sprite and the icon moves by iconPressedOffset (world) and
// grows by iconPressedScale (local scale). Other sources leave the look alone. A missing
// background or icon is skipped. Template fields: "backgroundSpriteHandler",
// "iconSpriteHandler", "iconPressedOffset", "iconPressedScale" and the event button's.
class GraphicButtonHandler : public EventButtonHandler {
public:
    bool OnTouchStart(engine::Vector2 position, InteractionSource interactionSource,
                      const std::optional<std::string>& interactableCommand) override;
    bool OnTouchExit(InteractionSource interactionSource,
                     const std::optional<std::string>& interactableCommand) override;

    bool IsPressed() const { return _pressed; }
    void SetBackgroundSpriteHandler(BackgroundSpriteHandler* handler) {
        _backgroundSpriteHandler = handler;
    }
    void SetIconSpriteHandler(SpriteHandler* handler) { _iconSpriteHandler = handler; }
    void SetIconPressed(engine::Vector3 offset, engine::Vector3 scale) {
        _iconPressedOffset = offset;
        _iconPressedScale = scale;
    }

    void Bind(engine::FieldBinder& binder) override;

protected:
    // Puts on (true) or takes off the pressed look; called once per change.
    virtual void ShowPressed(bool pressed);

    engine::ObjectRef<BackgroundSpriteHandler> _backgroundSpriteHandler;
    engine::ObjectRef<SpriteHandler> _iconSpriteHandler;
    engine::Vector3 _iconPressedOffset;
    engine::Vector3 _iconPressedScale;

private:
    // The look is on: a second start before the exit (a release lost while input was frozen)
    // must not push the icon further.
    bool _pressed = false;
};

}  // namespace zefo
