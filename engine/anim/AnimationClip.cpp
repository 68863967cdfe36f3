/*
 * Builds immutable clips from JSON and evaluates their curves. FromJson wraps the file name in a
 * Place and hands over to ReadClip, which reads each curve with ReadCurve and then checks the
 * clip's length against the last key. The readers enforce what Sample builds on: at least one key
 * in a curve and times that never go down. Sample doesn't wrap or clamp to the clip's length, so a
 * running play time goes through LocalTime first.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/AnimationJson.h"

namespace engine {

using anim_json::Json;
using anim_json::Place;

AnimationValue AnimationCurve::Sample(float time) const {
    AnimationValue value;
    // ReadCurve refuses a curve without keys, but one built in code may have none and then gives
    // the default value.
    if (keys.empty()) {
        return value;
    }
    // The first key after `time`; the one before it is where the curve stands.
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time,
                         [](float t, const AnimationKey& key) { return t < key.time; });
    if (IsDiscrete(property)) {
        const AnimationKey& key = after == keys.begin() ? keys.front() : *(after - 1);
        value.flag = key.flag;
        // Points into this curve's own key, so the result must not outlive the curve or a change
        // to its keys.
        value.sprite = &key.sprite;
        return value;
    }
    if (after == keys.begin()) {
        value.number = keys.front().number;
    } else if (after == keys.end()) {
        value.number = keys.back().number;
    } else {
        const AnimationKey& from = *(after - 1);
        const AnimationKey& to = *after;
        // With keys (1, 10) and (3, 20), time 1.5 gives a span of 2, t = 0.25 and the number 12.5.
        // Two keys at the same time make a jump: upper_bound passes both, so at exactly that time
        // the later one counts.
        const float span = to.time - from.time;
        const float t = span > 0.0f ? (time - from.time) / span : 1.0f;
        value.number = from.number + (to.number - from.number) * t;
    }
    return value;
}

AnimationClip::AnimationClip(float length, bool loop, std::vector<AnimationCurve> curves)
    : _length(length), _loop(loop), _curves(std::move(curves)) {}

float AnimationClip::LocalTime(float time) const {
    // Also keeps a zero length away from fmod, which would return NaN.
    if (_length <= 0.0f) {
        return 0.0f;
    }
    if (!_loop) {
        return std::clamp(time, 0.0f, _length);
    }
    // With a length of 2, time 5 gives 1 and time 2 gives 0, so a loop shows its start at the
    // moment it ends. fmod keeps the sign of the time: -0.5 stays -0.5 and is lifted to 1.5.
    float local = std::fmod(time, _length);
    if (local < 0.0f) {
        local += _length;
    }
    return local;
}

namespace {

AnimationSprite ReadSprite(const Json& value, const Place& place) {
    if (value.is_object()) {
        place.ExpectObject(value, {"texture", "name"});
        const std::string texture = place.Key("texture").Text(place.Require(value, "texture"));
        const std::string name = place.Key("name").Text(place.Require(value, "name"));
        if (texture.empty() || name.empty()) {
            place.Fail("a sprite needs a texture and a name");
        }
        return SpriteRef{texture, name};
    }
    const std::string text = place.Text(value);
    // Splits at the last slash, so "ui/icons/star" is the sprite "star" of the texture "ui/icons".
    // A sprite whose own name contains a slash needs the object form above.
    const std::size_t slash = text.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) {
        place.Fail("a sprite is \"texture/name\", found \"" + text + "\"");
    }
    return SpriteRef{text.substr(0, slash), text.substr(slash + 1)};
}

AnimationCurve ReadCurve(const Json& json, const Place& place) {
    place.ExpectObject(json, {"path", "property", "keys"});
    AnimationCurve curve;
    // Without a path the curve stays on the animated object itself.
    if (const Json* path = place.Find(json, "path")) {
        curve.path = place.Key("path").Text(*path);
    }
    const std::string name = place.Key("property").Text(place.Require(json, "property"));
    const auto property = ParseAnimationProperty(name);
    if (!property) {
        place.Key("property").Fail("unknown property \"" + name + "\"");
    }
    // The property has to be known before the keys are read, since it decides how each key's value
    // is parsed, whatever the order in the file.
    curve.property = *property;

    const Place keysPlace = place.Key("keys");
    const Json& keys = keysPlace.Array(place.Require(json, "keys"));
    if (keys.empty()) {
        keysPlace.Fail("a curve needs at least one key");
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Place keyPlace = keysPlace.Index(i);
        const Json& pair = keyPlace.Array(keys[i]);
        if (pair.size() != 2) {
            keyPlace.Fail("a key is [time, value]");
        }
        AnimationKey key;
        key.time = keyPlace.Number(pair[0]);
        if (key.time < 0.0f) {
            keyPlace.Fail("a key time can't be negative");
        }
        // Equal times are let through, which is how a numeric curve makes a sudden jump.
        if (!curve.keys.empty() && key.time < curve.keys.back().time) {
            keyPlace.Fail("key times must not go down");
        }
        switch (curve.property) {
            case AnimationProperty::Sprite:
                key.sprite = ReadSprite(pair[1], keyPlace);
                break;
            case AnimationProperty::Active:
                key.flag = keyPlace.Boolean(pair[1]);
                break;
            default:
                key.number = keyPlace.Number(pair[1]);
                break;
        }
        curve.keys.push_back(std::move(key));
    }
    return curve;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::FromJson(const Json& json,
                                                             std::string_view file) {
    return anim_json::ReadClip(json, Place("Animation clip", file));
}

// Serves clip files and clips written inside a controller alike; the place passed in makes the
// error messages fit either.
std::shared_ptr<const AnimationClip> anim_json::ReadClip(const Json& json, const Place& place) {
    place.ExpectObject(json, {"length", "loop", "curves"});

    std::vector<AnimationCurve> curves;
    if (const Json* list = place.Find(json, "curves")) {
        const Place curvesPlace = place.Key("curves");
        // The list check sits in the loop condition, so it runs at least once and a "curves" value
        // that isn't a list fails.
        for (std::size_t i = 0; i < curvesPlace.Array(*list).size(); ++i) {
            curves.push_back(ReadCurve((*list)[i], curvesPlace.Index(i)));
        }
    }
    float lastKey = 0.0f;
    for (const AnimationCurve& curve : curves) {
        // The last key is the latest one, and back() is valid because ReadCurve has refused empty
        // curves.
        lastKey = std::max(lastKey, curve.keys.back().time);
    }

    // Without a length the clip ends at its last key.
    float length = lastKey;
    if (const Json* value = place.Find(json, "length")) {
        length = place.Key("length").Number(*value);
        if (length < 0.0f) {
            place.Key("length").Fail("a length can't be negative");
        }
        // A length past the last key is fine and holds the final values: a last key at 1.5 with
        // length 2 holds for half a second. Length 1 would cut that key off and is refused.
        if (lastKey > length) {
            place.Key("length").Fail("a key at " + anim_json::NumberText(lastKey) +
                                     " s lies beyond the length");
        }
    }
    bool loop = false;
    if (const Json* value = place.Find(json, "loop")) {
        loop = place.Key("loop").Boolean(*value);
    }
    return std::make_shared<const AnimationClip>(length, loop, std::move(curves));
}

}  // namespace engine
