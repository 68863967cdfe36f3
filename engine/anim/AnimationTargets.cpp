#include "engine/anim/AnimationTargets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::animation_targets {

namespace {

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

bool IsScale(AnimationProperty property) {
    return property == AnimationProperty::ScaleX || property == AnimationProperty::ScaleY ||
           property == AnimationProperty::ScaleZ;
}

}  // namespace

bool CanAnimate(const GameObject&, AnimationProperty property) {
    switch (property) {
        case AnimationProperty::Sprite:
        case AnimationProperty::TintR:
        case AnimationProperty::TintG:
        case AnimationProperty::TintB:
        case AnimationProperty::TintA:
            return false;  // no sprite renderer yet
        default:
            return true;
    }
}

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
    } else if (property == AnimationProperty::Sprite) {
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
        Vector3 angles = transform.localEulerAngles();
        angles.z = value.number;
        transform.SetLocalEulerAngles(angles);
    } else if (property == AnimationProperty::Active) {
        if (object.activeSelf() != value.flag) {
            object.SetActive(value.flag);
        }
    }
}

}  // namespace engine::animation_targets
