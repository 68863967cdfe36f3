/*
 * Switches between a pressed sprite, resolved from its reference at each press, and a default
 * sprite captured in Start. Start must therefore run before the first change back to Default.
 */
#include "scene_common/BackgroundSpriteHandler.h"

#include "engine/render/RenderResources.h"

namespace zefo {

void BackgroundSpriteHandler::Start() {
    SpriteHandler::Start();
    // Read after the base Start, so the picture in place at that point becomes the default.
    _defaultSprite = GetSprite();
}

void BackgroundSpriteHandler::ChangeSprite(Interaction interaction) {
    switch (interaction) {
        case Interaction::Pressed:
            SetSprite(engine::RenderResources::Get().Resolve(_pressedSprite), false);
            return;
        case Interaction::Default:
            SetSprite(_defaultSprite, false);
            return;
    }
}

void BackgroundSpriteHandler::Bind(engine::FieldBinder& binder) {
    SpriteHandler::Bind(binder);
    binder.Field("pressedSprite", _pressedSprite);
}

}  // namespace zefo
