#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SpriteRef.h"
#include "engine/core/Vector3.h"
#include "framework/SpriteHandler.h"

namespace zefo {

// How one icon of a plain action button looks pressed.
struct GraphicActionButtonIconProperties {
    engine::ObjectRef<SpriteHandler> _iconSpriteHandler;
    engine::Vector3 _iconPressedOffset;
    engine::Vector3 _iconPressedScale;
    // Both set: the icon shows the pressed picture while pressed.
    engine::SpriteRef _iconSpriteDefault;
    engine::SpriteRef _iconSpritePressed;
};

}  // namespace zefo
