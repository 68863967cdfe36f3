#pragma once

#include <optional>
#include <string_view>

namespace engine {

// What a clip curve drives on an object of the animated tree. Numbers are interpolated;
// the sprite and the active flag are discrete and change at their keys.
enum class AnimationProperty {
    Sprite,
    Active,
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    RotationZ,
    TintR,
    TintG,
    TintB,
    TintA,
};

// The name used in clip files: "sprite", "active", "position.x", "scale.y", "rotation.z",
// "tint.a" and so on.
std::string_view AnimationPropertyName(AnimationProperty property);
std::optional<AnimationProperty> ParseAnimationProperty(std::string_view name);

inline bool IsDiscrete(AnimationProperty property) {
    return property == AnimationProperty::Sprite || property == AnimationProperty::Active;
}

}  // namespace engine
