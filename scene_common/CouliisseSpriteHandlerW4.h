#pragma once

#include "framework/SpriteHandler.h"

namespace zefo {

// The picture child of a World 4 coulisse; named "Sprite" once started, whatever picture it
// shows, so the coulisse's animation finds it.
class CouliisseSpriteHandlerW4 : public SpriteHandler {
public:
    void Start() override;
};

}  // namespace zefo
