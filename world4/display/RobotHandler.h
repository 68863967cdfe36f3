#pragma once

#include <optional>
#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "framework/GameObjectHandler.h"
#include "world4/logic/RobotAnimationEnum.h"

namespace engine {
class Animator;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace zefo {

// Zefo's behaviour in every scene: named animations through the animator of its object, the
// smooth idle turn on "idleBlend", a random funny animation after a long idle, its particle
// effects and hiding. Template fields: "damageParticleSystem", "speedParticleSystem",
// "sleepParticleSystem", "sadParticleSystem" (particle systems below the robot, each optional),
// "isSpeedParticle", "isTrailRenderer".
class RobotHandler : public GameObjectHandler {
public:
    static constexpr float FUNNY_ANIMATION_WAIT_TIME = 18.0f;
    static constexpr float FUNNY_ANIMATION_DELAY_TO_BACK_ON_IDLE = 2.0f;
    // Seconds between two steps of the idle turn.
    static constexpr float IDLE_TURN_STEP_TIME = 0.05f;

    // The node's step, then the animator of the object and the trail renderer below it.
    void CheckAndAddComponents() override;
    // The object is named "Zefo".
    void Start() override;
    // Depth follows height (z = y), then the speed effects and the funny animation.
    void Update() override;
    void Bind(engine::FieldBinder& binder) override;

    // Plays the animation unless it is already the actual one.
    void SetAnimation(RobotAnimationEnum animationName);
    // Back to the animation before the latest change, when it is one of this enumeration.
    virtual void SetPreviousAnimation();
    virtual bool CanUpdateFunnyAnimations() const;

    // The animation to return to: the one before a funny animation while it plays.
    const std::string& GetLastCorrectAnimation() const;
    const std::string& ActualAnimation() const { return _actualAnimation; }
    void SetActualAnimation(std::string animation) { _actualAnimation = std::move(animation); }
    const std::string& PreviousAnimation() const { return _previousAnimation; }
    bool IsFunAnimation() const { return _isFunAnimation; }
    void SetIsFunAnimation(bool value) { _isFunAnimation = value; }
    bool IsSpeedParticle() const { return _isSpeedParticle; }
    void SetIsSpeedParticle(bool value) { _isSpeedParticle = value; }
    bool IsTrailRenderer() const { return _isTrailRenderer; }
    void SetIsTrailRenderer(bool value) { _isTrailRenderer = value; }
    // One of the four idle directions or the funny idle.
    bool IsOnIdleAnimation() const;
    // One of the four idle directions.
    bool IsOnIdleDirectionAnimation() const;

    // Ends any turn under way and sets the turn's end and "idleBlend" to value.
    void SetIdleBlend(float value);
    // Where the current or last idle turn ends.
    float OnIdleTurnEndBlend() const { return _onIdleTurnEndBlend; }
    float TimerForFunnyAnimation() const { return _timerForFunnyAnimation; }

    // Whether the animator stands still. Unpausing restores the speed set last (1 by default).
    bool Pause() const;
    void SetPause(bool pause);
    void SetSpeed(float speed);
    float Speed() const { return _speed; }

    void TurnParticleDamageEffect(bool active);
    void TurnParticleSleepEffect(bool active);
    void TurnParticleSpeedEffect(bool active);
    void TurnOnParticleSadEffect();
    void TurnOffParticleSadEffect();
    void TurnTrailSpeedEffect(bool active);

    // Scale to 0 and back; hiding twice keeps the scale of before the first.
    void Hide() override;
    void Show() override;
    float OriginalScale() const { return _originalScale; }

    void ResetOnIdleAnimationData();
    void ResetFunnyAnimationData();
    void ResetMoveAnimationData();

    void SetMessage(std::string text) { _message = std::move(text); }
    const std::string& Message() const { return _message; }

    engine::Animator* GetAnimator() const { return _animator.Get(); }

protected:
    // The three resets of an animation change, then the actual animation becomes the previous.
    void BeginAnimationChange();
    void SetTrigger(const char* name);
    void ResetTrigger(const char* name);

    std::string _actualAnimation;
    std::string _previousAnimation;

private:
    void StartOnIdleTurnAnimation(RobotAnimationEnum direction);
    void StepOnIdleTurn();
    void StopOnIdleTurn();
    void UpdateSpeedEffects();
    void UpdateFunnyAnimation();
    float IdleBlend() const;

    engine::ObjectRef<engine::Animator> _animator;
    engine::ObjectRef<engine::TrailRenderer> _trailRenderer;
    engine::ObjectRef<engine::ParticleSystem> _damageParticleSystem;
    engine::ObjectRef<engine::ParticleSystem> _speedParticleSystem;
    engine::ObjectRef<engine::ParticleSystem> _sleepParticleSystem;
    engine::ObjectRef<engine::ParticleSystem> _sadParticleSystem;
    bool _isSpeedParticle = false;
    bool _isTrailRenderer = false;

    float _onIdleTurnEndBlend = 0.0f;
    float _onIdleTurnDiferenceBlend = 0.0f;
    bool _isTurning = false;

    float _speed = 1.0f;
    float _originalScale = 1.0f;
    // The whole local scale before Hide, so a mirrored robot comes back mirrored.
    std::optional<engine::Vector3> _scaleBeforeHide;

    bool _isFunAnimation = false;
    float _timerForFunnyAnimation = 0.0f;
    float _timerToBackOnPreviousAnimation = 0.0f;

    std::string _message;
};

}  // namespace zefo
