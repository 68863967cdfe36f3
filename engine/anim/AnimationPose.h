#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationProperty.h"
#include "engine/anim/AnimationValue.h"

namespace engine {

// What one evaluation of a controller writes, one slot per binding of the controller:
// nothing, a value, or "back to rest" (a binding the previous state drove and the new one
// doesn't, so that a state change doesn't leave, say, a scaled-up icon behind).
class AnimationPose final {
public:
    enum class Write : std::uint8_t { None, Value, Rest };

    // Empties the pose for `bindings` slots.
    void Reset(std::size_t bindings);

    std::size_t Size() const { return _writes.size(); }
    Write WriteAt(std::size_t binding) const { return _writes[binding]; }
    const AnimationValue& ValueAt(std::size_t binding) const { return _values[binding]; }

    // Adds one sampled value with a blend weight. Numbers come out as the weighted mean of
    // the values added (or the first value, when every weight is 0); discrete values from
    // the heaviest addition, the first on a tie.
    void Add(std::size_t binding, AnimationProperty property, const AnimationValue& value,
             float weight);
    void MarkRest(std::size_t binding);
    // Turns the sums of Add into values; call once after the last Add.
    void Finish();

private:
    std::vector<Write> _writes;
    std::vector<AnimationValue> _values;
    std::vector<float> _weightSums;
    std::vector<float> _weightedNumbers;
    std::vector<bool> _discrete;
};

}  // namespace engine
