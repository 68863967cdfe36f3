/*
 * Sets a fixed object name after the base Start, replacing one given there.
 */
#include "scene_common/CouliisseSpriteHandlerW4.h"

namespace zefo {

void CouliisseSpriteHandlerW4::Start() {
    SpriteHandler::Start();
    gameObject()->SetName("Sprite");
}

}  // namespace zefo
