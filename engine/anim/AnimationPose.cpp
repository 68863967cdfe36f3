/*
 * Blends sampled values into one result per slot. Reset comes first and sizes the slots, Add
 * gathers weighted samples, and Finish turns the sums into means; until then a numeric slot shows
 * just its first sample.
 */
#include "engine/anim/AnimationPose.h"

namespace engine {

void AnimationPose::Reset(std::size_t bindings) {
    _writes.assign(bindings, Write::None);
    _values.assign(bindings, AnimationValue{});
    _weightSums.assign(bindings, 0.0f);
    _weightedNumbers.assign(bindings, 0.0f);
    _discrete.assign(bindings, false);
}

void AnimationPose::Add(std::size_t binding, AnimationProperty property,
                        const AnimationValue& value, float weight) {
    const bool first = _writes[binding] != Write::Value;
    _writes[binding] = Write::Value;
    _discrete[binding] = IsDiscrete(property);
    if (_discrete[binding]) {
        // _weightSums holds the weight of the value kept.
        if (first || weight > _weightSums[binding]) {
            _values[binding] = value;
            _weightSums[binding] = weight;
        }
        return;
    }
    if (first) {
        _values[binding].number = value.number;
    }
    _weightSums[binding] += weight;
    _weightedNumbers[binding] += value.number * weight;
}

void AnimationPose::MarkRest(std::size_t binding) {
    _writes[binding] = Write::Rest;
}

void AnimationPose::Finish() {
    for (std::size_t i = 0; i < _writes.size(); ++i) {
        // Samples of 10 at weight 1 and 20 at weight 3 give 70 / 4 = 17.5. A zero weight sum would
        // divide by zero, so the first value stays.
        if (_writes[i] == Write::Value && !_discrete[i] && _weightSums[i] > 0.0f) {
            _values[i].number = _weightedNumbers[i] / _weightSums[i];
        }
    }
}

}  // namespace engine
