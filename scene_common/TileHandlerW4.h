#pragma once

#include "scene_common/TileHandler.h"

namespace zefo {

// The logical tile of World 4: a grid point the robot stands on, in play and in the editor.
class TileHandlerW4 : public TileHandler {};

}  // namespace zefo
