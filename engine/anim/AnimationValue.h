#pragma once

#include "engine/anim/AnimationProperty.h"
#include "engine/core/SpriteRef.h"

namespace engine {

// A sprite key: the texture folder under resources/ and the sprite in it.
using AnimationSprite = SpriteRef;

// One sampled value. Which member counts depends on the property: `sprite` for Sprite,
// `flag` for Active, `number` for the rest. The sprite points into the clip that was sampled.
struct AnimationValue {
    float number = 0.0f;
    bool flag = false;
    const AnimationSprite* sprite = nullptr;
};

}  // namespace engine
