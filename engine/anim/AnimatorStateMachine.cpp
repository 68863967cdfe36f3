/*
 * Turns parameter values and elapsed time into a current state, and that state into a pose. The
 * setters only store values; Update advances the time and then tests the transitions, and Evaluate
 * samples the motion of whatever state resulted. Entry i of _values belongs to parameter i of the
 * controller, and entry i of _pendingRest to binding i. After Restart, state changes go through
 * Enter, which notes the bindings the old state drove, so that the next Evaluate can mark those
 * the new state leaves alone.
 */
#include "engine/anim/AnimatorStateMachine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// A still clip (length 0) or a state without a clip counts as one second long, so that its
// exit times still mean something.
float PlayLength(const AnimatorMotion& motion) {
    const float length = motion.clip->Length();
    // Update divides by a duration built from this, so the result has to stay above zero.
    return length > 0.0f ? length : 1.0f;
}

}  // namespace

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)) {
    assert(_controller);
    // Also sizes _values and _pendingRest, which the other methods index without a check.
    Restart();
}

AnimatorStateMachine::Value* AnimatorStateMachine::Find(std::string_view name,
                                                        AnimatorParameterType type) {
    // as_const selects the const overload; without it this would call itself. Casting the const
    // away again is fine because this object is not const here.
    return const_cast<Value*>(std::as_const(*this).Find(name, type));
}

const AnimatorStateMachine::Value* AnimatorStateMachine::Find(std::string_view name,
                                                              AnimatorParameterType type) const {
    const auto index = _controller->FindParameter(name);
    // The type check keeps a setter from writing a field that the conditions on that parameter do
    // not read.
    if (!index || _controller->Parameters()[*index].type != type) {
        return nullptr;
    }
    return &_values[*index];
}

bool AnimatorStateMachine::SetTrigger(std::string_view name) {
    Value* value = Find(name, AnimatorParameterType::Trigger);
    if (value != nullptr) {
        value->flag = true;
    }
    return value != nullptr;
}

bool AnimatorStateMachine::ResetTrigger(std::string_view name) {
    Value* value = Find(name, AnimatorParameterType::Trigger);
    if (value != nullptr) {
        value->flag = false;
    }
    return value != nullptr;
}

bool AnimatorStateMachine::SetBool(std::string_view name, bool flag) {
    Value* value = Find(name, AnimatorParameterType::Bool);
    if (value != nullptr) {
        value->flag = flag;
    }
    return value != nullptr;
}

bool AnimatorStateMachine::SetFloat(std::string_view name, float number) {
    Value* value = Find(name, AnimatorParameterType::Float);
    if (value != nullptr) {
        value->number = number;
    }
    return value != nullptr;
}

bool AnimatorStateMachine::SetInteger(std::string_view name, int integer) {
    Value* value = Find(name, AnimatorParameterType::Int);
    if (value != nullptr) {
        value->integer = integer;
    }
    return value != nullptr;
}

std::optional<bool> AnimatorStateMachine::GetBool(std::string_view name) const {
    const Value* value = Find(name, AnimatorParameterType::Bool);
    if (value == nullptr) {
        value = Find(name, AnimatorParameterType::Trigger);
    }
    return value != nullptr ? std::optional<bool>(value->flag) : std::nullopt;
}

std::optional<float> AnimatorStateMachine::GetFloat(std::string_view name) const {
    const Value* value = Find(name, AnimatorParameterType::Float);
    return value != nullptr ? std::optional<float>(value->number) : std::nullopt;
}

std::optional<int> AnimatorStateMachine::GetInteger(std::string_view name) const {
    const Value* value = Find(name, AnimatorParameterType::Int);
    return value != nullptr ? std::optional<int>(value->integer) : std::nullopt;
}

void AnimatorStateMachine::Restart() {
    const auto& parameters = _controller->Parameters();
    _values.assign(parameters.size(), Value{});
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        _values[i].number = parameters[i].defaultFloat;
        _values[i].integer = parameters[i].defaultInt;
        _values[i].flag =
            parameters[i].type != AnimatorParameterType::Trigger && parameters[i].defaultBool;
    }
    // Whatever ran before goes back to rest unless the default state drives it.
    _pendingRest.assign(_controller->Bindings().size(), true);
    _state = _controller->DefaultState();
    _normalizedTime = 0.0f;
}

bool AnimatorStateMachine::Play(std::string_view state, float normalizedTime) {
    const auto index = _controller->FindState(state);
    if (!index) {
        return false;
    }
    // With 0 as its first argument, max also turns NaN into 0, since the comparison fails. No
    // condition is tested and no trigger cleared on this path.
    Enter(*index, std::max(0.0f, normalizedTime));
    return true;
}

bool AnimatorStateMachine::HasState(std::string_view state) const {
    return _controller->FindState(state).has_value();
}

const std::string& AnimatorStateMachine::CurrentStateName() const {
    return _controller->States()[_state].name;
}

// Finds the neighbouring children around the blend parameter. With thresholds 0, 1 and 3 and a
// value of 1.5, high stops at 2, low is 1 and the weight is (1.5 - 1) / 2 = 0.25. The state must
// have a blend parameter and at least one child.
AnimatorStateMachine::BlendSpan AnimatorStateMachine::Span(
    const AnimatorStateDefinition& state) const {
    const auto& children = state.children;
    const float value = _values[*state.blendParameter].number;
    BlendSpan span;
    // At or below the first threshold the default span stands: child 0 alone, with weight 0.
    if (!(value > children.front().threshold)) {  // also NaN
        return span;
    }
    if (value >= children.back().threshold) {
        span.low = span.high = children.size() - 1;
        return span;
    }
    // children[high] is the first above the value; children[low] the one before.
    span.high = 1;
    // Needs no bounds check: the value is below the last threshold here, so the loop stops there
    // at the latest.
    while (children[span.high].threshold <= value) {
        ++span.high;
    }
    span.low = span.high - 1;
    const float width = children[span.high].threshold - children[span.low].threshold;
    span.weight = width > 0.0f ? (value - children[span.low].threshold) / width : 1.0f;
    return span;
}

float AnimatorStateMachine::Duration(const AnimatorStateDefinition& state) const {
    if (state.clip) {
        return PlayLength(*state.clip);
    }
    if (state.blendParameter) {
        const BlendSpan span = Span(state);
        const float low = PlayLength(state.children[span.low].motion);
        const float high = PlayLength(state.children[span.high].motion);
        // Lengths of 1 s and 2 s at weight 0.25 give 1.25 s, so the pace shifts gradually as the
        // parameter moves.
        return low + (high - low) * span.weight;
    }
    return 1.0f;
}

// With neither an exit time nor conditions a transition always holds, so it is taken as soon as
// the search reaches it.
bool AnimatorStateMachine::Holds(const AnimatorTransition& transition) const {
    // Time runs on past 1, so an exit time of 0.9 still passes at 1.4, and one of 2.5 waits for
    // two and a half lengths.
    if (transition.exitTime && _normalizedTime < *transition.exitTime) {
        return false;
    }
    const auto& parameters = _controller->Parameters();
    for (const AnimatorCondition& condition : transition.conditions) {
        const Value& value = _values[condition.parameter];
        const bool isInt = parameters[condition.parameter].type == AnimatorParameterType::Int;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::IsSet:
                holds = value.flag;
                break;
            case AnimatorConditionMode::IsClear:
                holds = !value.flag;
                break;
            case AnimatorConditionMode::Greater:
                holds =
                    isInt ? value.integer > condition.value : value.number > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds =
                    isInt ? value.integer < condition.value : value.number < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = value.integer == condition.value;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

bool AnimatorStateMachine::TryTransition() {
    const AnimatorTransition* chosen = nullptr;
    for (const AnimatorTransition& transition : _controller->AnyStateTransitions()) {
        // Without the target check, a transition whose bool stays set would restart its own target
        // at every Update.
        if ((transition.target != _state || transition.toSelf) && Holds(transition)) {
            chosen = &transition;
            break;
        }
    }
    if (chosen == nullptr) {
        for (const AnimatorTransition& transition : _controller->States()[_state].transitions) {
            if (Holds(transition)) {
                chosen = &transition;
                break;
            }
        }
    }
    if (chosen == nullptr) {
        return false;
    }
    const auto& parameters = _controller->Parameters();
    for (const AnimatorCondition& condition : chosen->conditions) {
        // Only the chosen transition uses up its triggers; those tested by transitions that were
        // passed over stay set.
        if (parameters[condition.parameter].type == AnimatorParameterType::Trigger) {
            _values[condition.parameter].flag = false;
        }
    }
    Enter(chosen->target, 0.0f);
    return true;
}

void AnimatorStateMachine::Enter(std::size_t state, float normalizedTime) {
    // Has to come before _state changes, as it reads the state being left. Marks add up when
    // several changes fall between two Evaluate calls.
    const auto& writes = _controller->States()[_state].writes;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (writes[i]) {
            _pendingRest[i] = true;
        }
    }
    _state = state;
    _normalizedTime = normalizedTime;
}

void AnimatorStateMachine::Update(float deltaTime) {
    const AnimatorStateDefinition& state = _controller->States()[_state];
    // At speed 1, 0.1 s in a motion of 0.5 s adds 0.2 to the normalised time.
    const float step = deltaTime * _speed * state.speed / Duration(state);
    // An infinite or NaN step is dropped, because it would stay in the accumulated time for good.
    // Negative steps run the state backwards and stop at 0.
    if (std::isfinite(step)) {
        _normalizedTime = std::max(0.0f, _normalizedTime + step);
    }
    // Tested after the advance, so an exit time reached in this step counts at once. Time beyond
    // the exit is not carried into the new state.
    TryTransition();
}

void AnimatorStateMachine::Sample(const AnimatorMotion& motion, float weight,
                                  AnimationPose& pose) const {
    const AnimationClip& clip = *motion.clip;
    // Scaling by the clip's own length keeps two blended clips at the same fraction of their
    // motion: at 0.5, a 1 s clip is asked for 0.5 s and a 2 s clip for 1 s.
    const float time = clip.LocalTime(_normalizedTime * clip.Length());
    const auto& curves = clip.Curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        pose.Add(motion.curveBindings[i], curves[i].property, curves[i].Sample(time), weight);
    }
}

// Not const because it uses up the rest marks: a second call with no state change in between marks
// nothing.
void AnimatorStateMachine::Evaluate(AnimationPose& pose) {
    pose.Reset(_controller->Bindings().size());
    const AnimatorStateDefinition& state = _controller->States()[_state];
    if (state.clip) {
        Sample(*state.clip, 1.0f, pose);
    } else if (state.blendParameter) {
        const BlendSpan span = Span(state);
        // When low and high are the same child the weight is 0, so this call gives it the full 1
        // and the one below is skipped.
        Sample(state.children[span.low].motion, 1.0f - span.weight, pose);
        if (span.high != span.low) {
            Sample(state.children[span.high].motion, span.weight, pose);
        }
    }
    for (std::size_t i = 0; i < _pendingRest.size(); ++i) {
        // A binding the current state drives gets its value from that state, so its mark is
        // dropped instead of passed on.
        if (_pendingRest[i] && !state.writes[i]) {
            pose.MarkRest(i);
        }
        _pendingRest[i] = false;
    }
    pose.Finish();
}

}  // namespace engine
