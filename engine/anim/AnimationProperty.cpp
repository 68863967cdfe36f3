/*
 * Translates between animation properties and their names in clip files, in both directions from
 * one table.
 */
#include "engine/anim/AnimationProperty.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// A new property needs a row here and a larger array size; without a row its name comes out as "?"
// and no clip file can use it.
constexpr std::array<std::pair<AnimationProperty, std::string_view>, 13> NAMES{{
    {AnimationProperty::Sprite, "sprite"},
    {AnimationProperty::Active, "active"},
    {AnimationProperty::PositionX, "position.x"},
    {AnimationProperty::PositionY, "position.y"},
    {AnimationProperty::PositionZ, "position.z"},
    {AnimationProperty::ScaleX, "scale.x"},
    {AnimationProperty::ScaleY, "scale.y"},
    {AnimationProperty::ScaleZ, "scale.z"},
    {AnimationProperty::RotationZ, "rotation.z"},
    {AnimationProperty::TintR, "tint.r"},
    {AnimationProperty::TintG, "tint.g"},
    {AnimationProperty::TintB, "tint.b"},
    {AnimationProperty::TintA, "tint.a"},
}};

}  // namespace

std::string_view AnimationPropertyName(AnimationProperty property) {
    for (const auto& [member, name] : NAMES) {
        if (member == property) {
            return name;
        }
    }
    return "?";
}

// The match is exact, case included: "Position.X" gives nullopt, which ReadCurve reports as an
// unknown property.
std::optional<AnimationProperty> ParseAnimationProperty(std::string_view name) {
    for (const auto& [member, text] : NAMES) {
        if (text == name) {
            return member;
        }
    }
    return std::nullopt;
}

}  // namespace engine
