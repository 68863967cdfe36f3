#pragma once

#include <string>

#include "engine/core/SpriteRef.h"

namespace zefo {

// One look of a SpriteStateHandler: the sprite shown when state becomes current in context.
struct ContextStateToSprite {
    std::string name;  // a label for the author
    std::string context;
    std::string state;
    engine::SpriteRef sprite;  // empty: show nothing
};

}  // namespace zefo
