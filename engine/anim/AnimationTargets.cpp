/*
 * Carries animation values to and from a live object. Read fetches the current value of a property
 * and Write sets it, each picking the Transform, the active flag or the SpriteRenderer by the kind
 * of property. Vectors and colours are copied out, changed in one component and set back whole, so
 * curves on different axes don't disturb each other. CanAnimate tells whether the object has the
 * component that a property needs.
 */
#include "engine/anim/AnimationTargets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::animation_targets {

namespace {

// Returns a reference into the caller's vector, so the same helper serves reading and writing.
// Whatever isn't x or y ends up at z, so only position and scale properties belong here.
float& Axis(Vector3& vector, AnimationProperty property) {
    switch (property) {
        case AnimationProperty::PositionX:
        case AnimationProperty::ScaleX:
            return vector.x;
        case AnimationProperty::PositionY:
        case AnimationProperty::ScaleY:
            return vector.y;
        default:
            return vector.z;
    }
}

bool IsPosition(AnimationProperty property) {
    return property == AnimationProperty::PositionX || property == AnimationProperty::PositionY ||
           property == AnimationProperty::PositionZ;
}

bool IsTint(AnimationProperty property) {
    return property == AnimationProperty::TintR || property == AnimationProperty::TintG ||
           property == AnimationProperty::TintB || property == AnimationProperty::TintA;
}

// Like Axis, but for colours: anything other than red, green or blue means alpha.
float& Channel(Color& color, AnimationProperty property) {
    switch (property) {
        case AnimationProperty::TintR:
            return color.r;
        case AnimationProperty::TintG:
            return color.g;
        case AnimationProperty::TintB:
            return color.b;
        default:
            return color.a;
    }
}

bool IsScale(AnimationProperty property) {
    return property == AnimationProperty::ScaleX || property == AnimationProperty::ScaleY ||
           property == AnimationProperty::ScaleZ;
}

}  // namespace

bool CanAnimate(const GameObject& object, AnimationProperty property) {
    // The other properties live on the transform or on the object itself, so they need no extra
    // component.
    if (property == AnimationProperty::Sprite || IsTint(property)) {
        return object.GetComponent<SpriteRenderer>() != nullptr;
    }
    return true;
}

// The caller supplies the storage for the sprite, because the returned value only points to it;
// that storage must live as long as the value is used. Without a renderer, it is left as the
// caller passed it.
AnimationValue Read(const GameObject& object, AnimationProperty property, SpriteRef& sprite) {
    AnimationValue value;
    const Transform& transform = *object.transform();
    if (IsPosition(property)) {
        Vector3 position = transform.localPosition();
        value.number = Axis(position, property);
    } else if (IsScale(property)) {
        Vector3 scale = transform.localScale();
        value.number = Axis(scale, property);
    } else if (property == AnimationProperty::RotationZ) {
        value.number = transform.localEulerAngles().z;
    } else if (property == AnimationProperty::Active) {
        value.flag = object.activeSelf();
    } else if (property == AnimationProperty::Sprite || IsTint(property)) {
        if (const auto* renderer = object.GetComponent<SpriteRenderer>()) {
            sprite = renderer->spriteRef();
            Color color = renderer->color();
            // For the sprite property this picks alpha by Channel's default, and the result that
            // counts is the sprite reference.
            value.number = Channel(color, property);
        }
        value.sprite = &sprite;
    }
    return value;
}

void Write(GameObject& object, AnimationProperty property, const AnimationValue& value) {
    Transform& transform = *object.transform();
    if (IsPosition(property)) {
        Vector3 position = transform.localPosition();
        Axis(position, property) = value.number;
        transform.SetLocalPosition(position);
    } else if (IsScale(property)) {
        Vector3 scale = transform.localScale();
        Axis(scale, property) = value.number;
        transform.SetLocalScale(scale);
    } else if (property == AnimationProperty::RotationZ) {
        // Only z is animated; x and y go back as they were read.
        Vector3 angles = transform.localEulerAngles();
        angles.z = value.number;
        transform.SetLocalEulerAngles(angles);
    } else if (property == AnimationProperty::Active) {
        // A flag held over many frames calls SetActive only when it differs from the object's own
        // state.
        if (object.activeSelf() != value.flag) {
            object.SetActive(value.flag);
        }
    } else if (auto* renderer = object.GetComponent<SpriteRenderer>()) {
        // An object without a renderer never gets here, so sprite and tint writes to it have no
        // effect.
        if (property == AnimationProperty::Sprite) {
            // Setting a reference drops the looked-up sprite; keep it while the key holds.
            if (value.sprite != nullptr && !(renderer->spriteRef() == *value.sprite)) {
                renderer->SetSprite(*value.sprite);
            }
        } else {
            Color color = renderer->color();
            Channel(color, property) = value.number;
            renderer->SetColor(color);
        }
    }
}

}  // namespace engine::animation_targets
