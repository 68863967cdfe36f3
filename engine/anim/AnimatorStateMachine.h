#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

// The running side of a controller, independent of scene objects: parameter values, the
// current state and its normalised time (0 at entry, 1 after one length of its motion,
// growing on past 1 while the state stays).
//
// Each Update advances the time, then tries the transitions once: the "any state" ones
// first, then the current state's, each in file order; the first whose exit time is reached
// and whose conditions all hold cuts to its target at time 0 and consumes the triggers it
// tested. A trigger that no transition consumes stays set until ResetTrigger.
class AnimatorStateMachine final {
public:
    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& Controller() const { return *_controller; }

    // Each returns false, changing nothing, when the controller has no parameter of that name
    // and kind.
    bool SetTrigger(std::string_view name);
    bool ResetTrigger(std::string_view name);
    bool SetBool(std::string_view name, bool value);
    bool SetFloat(std::string_view name, float value);
    bool SetInteger(std::string_view name, int value);
    // GetBool also reads whether a trigger is set.
    std::optional<bool> GetBool(std::string_view name) const;
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<int> GetInteger(std::string_view name) const;

    // Multiplies the time of every state; 0 holds the current frame (transitions still fire).
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // Parameters back to their defaults, the default state at time 0.
    void Restart();
    // Cuts to the state at the given normalised time; false when there is no such state.
    bool Play(std::string_view state, float normalizedTime = 0.0f);
    bool HasState(std::string_view state) const;

    std::size_t CurrentState() const { return _state; }
    const std::string& CurrentStateName() const;
    float NormalizedTime() const { return _normalizedTime; }

    void Update(float deltaTime);
    // The values of the current state at its current time.
    void Evaluate(AnimationPose& pose);

private:
    struct Value {
        float number = 0.0f;
        int integer = 0;
        bool flag = false;
    };
    // Where a blend stands: children `low` and `high` mixed by `weight` (of `high`).
    struct BlendSpan {
        std::size_t low = 0;
        std::size_t high = 0;
        float weight = 0.0f;
    };

    Value* Find(std::string_view name, AnimatorParameterType type);
    const Value* Find(std::string_view name, AnimatorParameterType type) const;
    BlendSpan Span(const AnimatorStateDefinition& state) const;
    float Duration(const AnimatorStateDefinition& state) const;
    bool Holds(const AnimatorTransition& transition) const;
    bool TryTransition();
    void Enter(std::size_t state, float normalizedTime);
    void Sample(const AnimatorMotion& motion, float weight, AnimationPose& pose) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Value> _values;
    std::size_t _state = 0;
    float _normalizedTime = 0.0f;
    float _speed = 1.0f;
    std::vector<bool> _pendingRest;  // bindings a left state drove
};

}  // namespace engine
