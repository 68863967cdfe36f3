#pragma once

#include "engine/core/FieldBinder.h"
#include "engine/core/SpriteRef.h"
#include "engine/render/Sprite.h"
#include "framework/SpriteHandler.h"

namespace zefo {

// The background of a graphic button: it shows its pressed sprite while pressed and the sprite
// it had when started otherwise. Template field: "pressedSprite".
class BackgroundSpriteHandler : public SpriteHandler {
public:
    enum class Interaction : int { Default = 0, Pressed = 1 };

    // Takes the shown sprite as the default one.
    void Start() override;

    // Pressed shows the pressed sprite, Default the default one.
    void ChangeSprite(Interaction interaction);

    void SetPressedSprite(engine::SpriteRef sprite) { _pressedSprite = std::move(sprite); }

    void Bind(engine::FieldBinder& binder) override;

private:
    engine::SpriteRef _pressedSprite;
    engine::SpritePtr _defaultSprite;
};

}  // namespace zefo
