#pragma once

#include "engine/anim/AnimationProperty.h"
#include "engine/anim/AnimationValue.h"
#include "engine/core/SpriteRef.h"

namespace engine {

class GameObject;

// How the animator reads and writes a property of an object (transform, active flag, the
// sprite renderer's sprite and tint).
namespace animation_targets {

// Whether the object has what the property needs (a sprite renderer for sprite and tint).
bool CanAnimate(const GameObject& object, AnimationProperty property);
// The current value; for a sprite it is copied into `sprite` and pointed to.
AnimationValue Read(const GameObject& object, AnimationProperty property, SpriteRef& sprite);
void Write(GameObject& object, AnimationProperty property, const AnimationValue& value);

}  // namespace animation_targets
}  // namespace engine
