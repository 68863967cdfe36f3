#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationProperty.h"
#include "engine/anim/AnimationValue.h"

namespace engine {

// One key of a curve. Numeric curves use `number`; "active" uses `flag`, "sprite" `sprite`.
struct AnimationKey {
    float time = 0.0f;
    float number = 0.0f;
    bool flag = false;
    AnimationSprite sprite;
};

// The keys of one property of one object. `path` is relative to the animated object: ""
// is the object itself, "Body/Eyes" a descendant.
struct AnimationCurve {
    std::string path;
    AnimationProperty property = AnimationProperty::PositionX;
    std::vector<AnimationKey> keys;  // at least one, times ascending

    // Linear between numeric keys; a discrete curve holds the last key at or before `time`.
    // Before the first key and after the last, the nearest key holds.
    AnimationValue Sample(float time) const;
};

// A clip file: how long it lasts, whether it loops, and its curves.
class AnimationClip final {
public:
    AnimationClip(float length, bool loop, std::vector<AnimationCurve> curves);

    // Reads a clip from its JSON; bad content throws FileFormatError naming `file`.
    static std::shared_ptr<const AnimationClip> FromJson(const nlohmann::ordered_json& json,
                                                         std::string_view file);

    float Length() const { return _length; }
    bool IsLooping() const { return _loop; }
    const std::vector<AnimationCurve>& Curves() const { return _curves; }

    // Where in the clip a play time falls: wrapped when looping, else held at the end, so a
    // one-shot clip that has run out keeps showing its last frame.
    float LocalTime(float time) const;

private:
    float _length;
    bool _loop;
    std::vector<AnimationCurve> _curves;
};

}  // namespace engine
