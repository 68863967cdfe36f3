/*
 * Applies the depth rule after the base update, once per Update call.
 */
#include "scene_common/TileHandlerAdmin.h"

namespace zefo {

void TileHandlerAdmin::Update() {
    TileHandler::Update();
    ApplyDepthRule();
}

}  // namespace zefo
