/*
 * Plays the robot's animations by name through the animator and keeps its particles, trail and
 * depth in step with them. SetAnimation is the main way in: it clears the data of the animation
 * being left, remembers that name as the previous one, fires a trigger or starts an idle turn, and
 * stores the new name last. An idle turn moves "idleBlend" in small steps on a repeating call.
 * Update reads the stored name to switch the speed effects and to start and end the funny
 * animation.
 */
#include "world4/display/RobotHandler.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "world4/logic/RandomSource.h"

namespace zefo {

namespace {

// "idleBlend" values of the idle directions: up 0 (or 4), right 1, down 2, left 3.
constexpr float BLEND_UP = 0.0f;
constexpr float BLEND_RIGHT = 1.0f;
constexpr float BLEND_DOWN = 2.0f;
constexpr float BLEND_LEFT = 3.0f;
// The blend is a line, not a circle, so up needs a value at both ends: 0 beside right (1) and 4
// beside left (3).
constexpr float BLEND_UP_AGAIN = 4.0f;
// A turn ends once it is this close to its end.
constexpr float TURN_END_DISTANCE = 0.11f;
// A quarter turn moves the blend by 0.1 a step, a half turn such as down to up (2 to 0) by 0.2.
constexpr int TURN_STEPS = 10;

// An exact comparison works because a turn stores one of the constants above as its end, not the
// stepped sum.
bool FacesUp(float blend) {
    return blend == BLEND_UP || blend == BLEND_UP_AGAIN;
}

// Called on each Update while the robot moves, so a system already playing must not be started
// again.
void PlayIfStopped(engine::ParticleSystem* system) {
    if (system != nullptr && !system->isPlaying()) {
        system->Play();
    }
}

void Turn(engine::ParticleSystem* system, bool active) {
    if (system == nullptr) {
        return;
    }
    if (active) {
        system->Play();
    } else {
        system->Stop();
    }
}

}  // namespace

// The animator and the trail may both be missing: each use below tests for null, and the animation
// names are still kept without an animator.
void RobotHandler::CheckAndAddComponents() {
    GameObjectHandler::CheckAndAddComponents();
    _animator = gameObject()->GetComponent<engine::Animator>();
    _trailRenderer = gameObject()->GetComponentInChildren<engine::TrailRenderer>(true);
}

void RobotHandler::Start() {
    GameObjectHandler::Start();
    gameObject()->SetName("Zefo");
}

void RobotHandler::Update() {
    GameObjectHandler::Update();
    const engine::Vector3 position = transform()->position();
    // Depth follows height, so a robot lower on the screen gets a smaller z. The position is
    // written only when the two differ.
    if (position.z != position.y) {
        transform()->SetPosition({position.x, position.y, position.y});
    }
    UpdateSpeedEffects();
    UpdateFunnyAnimation();
}

void RobotHandler::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("damageParticleSystem", _damageParticleSystem);
    binder.Field("speedParticleSystem", _speedParticleSystem);
    binder.Field("sleepParticleSystem", _sleepParticleSystem);
    binder.Field("sadParticleSystem", _sadParticleSystem);
    binder.Field("isSpeedParticle", _isSpeedParticle);
    binder.Field("isTrailRenderer", _isTrailRenderer);
}

void RobotHandler::SetTrigger(const char* name) {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(name);
    }
}

void RobotHandler::ResetTrigger(const char* name) {
    if (engine::Animator* animator = _animator.Get()) {
        animator->ResetTrigger(name);
    }
}

// Must run before the new name is stored, since it copies the current name to the previous one.
// Resetting the triggers keeps one that is still pending from firing after the change, and the
// funny timers start again from zero.
void RobotHandler::BeginAnimationChange() {
    ResetOnIdleAnimationData();
    ResetFunnyAnimationData();
    ResetMoveAnimationData();
    _previousAnimation = _actualAnimation;
}

void RobotHandler::SetAnimation(RobotAnimationEnum animationName) {
    const std::string name(EnumName(animationName));
    // Asking for the current animation again changes nothing: the previous name, the timers and a
    // turn under way all stay.
    if (name == _actualAnimation) {
        return;
    }
    BeginAnimationChange();
    engine::Animator* animator = _animator.Get();
    switch (animationName) {
        case RobotAnimationEnum::onIdleDown:
        case RobotAnimationEnum::onIdleLeft:
        case RobotAnimationEnum::onIdleRight:
        case RobotAnimationEnum::onIdleUp:
            StartOnIdleTurnAnimation(animationName);
            break;
        // Only the name changes here; the "funny" trigger is fired by UpdateFunnyAnimation.
        case RobotAnimationEnum::onIdleFunny:
            break;
        case RobotAnimationEnum::move:
        case RobotAnimationEnum::showingOnTask:
        case RobotAnimationEnum::sleep:
        case RobotAnimationEnum::createCoulisse:
        case RobotAnimationEnum::waitOnSubprogram:
        case RobotAnimationEnum::rotateCoulisse:
        case RobotAnimationEnum::setCoulisse:
            SetTrigger(name.c_str());
            break;
        case RobotAnimationEnum::happy:
            // One parameter has one kind in our animator: "happy" is a trigger there, so the
            // flag the trigger stands for is not set separately.
            SetTrigger("happy");
            break;
        case RobotAnimationEnum::sad:
            if (animator != nullptr) {
                animator->SetFloat("sadBlend",
                                   static_cast<float>(RandomSource::Process().NextInt(0, 2)));
            }
            SetTrigger("sad");
            break;
        default:
            throw NotProcessedEnumTypeException(EnumNames<RobotAnimationEnum>::TYPE_NAME, name);
    }
    // Stored last, because StartOnIdleTurnAnimation still needs the name of the animation being
    // left. An unhandled value throws above, so the old name stays.
    _actualAnimation = name;
}

// SetAnimation makes the current name the previous one, so the two swap: from funny with
// onIdleDown before it, the robot gets onIdleDown and funny becomes the previous. A stored name
// outside RobotAnimationEnum changes nothing.
void RobotHandler::SetPreviousAnimation() {
    if (const auto previous = TryParseEnum<RobotAnimationEnum>(_previousAnimation)) {
        SetAnimation(*previous);
    }
}

bool RobotHandler::CanUpdateFunnyAnimations() const {
    return IsOnIdleAnimation() && !_isFunAnimation;
}

// During the funny animation this is the idle direction it interrupted, so callers do not get the
// passing one.
const std::string& RobotHandler::GetLastCorrectAnimation() const {
    return _isFunAnimation ? _previousAnimation : _actualAnimation;
}

bool RobotHandler::IsOnIdleAnimation() const {
    return IsOnIdleDirectionAnimation() ||
           _actualAnimation == EnumName(RobotAnimationEnum::onIdleFunny);
}

bool RobotHandler::IsOnIdleDirectionAnimation() const {
    const auto animation = TryParseEnum<RobotAnimationEnum>(_actualAnimation);
    return animation && HeadingOfIdleAnimation(*animation).has_value();
}

float RobotHandler::IdleBlend() const {
    engine::Animator* animator = _animator.Get();
    return animator != nullptr ? animator->GetFloat("idleBlend") : _onIdleTurnEndBlend;
}

// A turn under way is stopped first, or its next step would move the value on. The end blend is
// stored too, because the next turn takes it as the direction it starts from.
void RobotHandler::SetIdleBlend(float value) {
    StopOnIdleTurn();
    _onIdleTurnEndBlend = value;
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetFloat("idleBlend", value);
    }
}

void RobotHandler::StartOnIdleTurnAnimation(RobotAnimationEnum direction) {
    const float previousEnd = _onIdleTurnEndBlend;
    std::optional<float> start;
    float end = BLEND_UP;
    switch (direction) {
        case RobotAnimationEnum::onIdleDown:
            end = BLEND_DOWN;
            break;
        case RobotAnimationEnum::onIdleLeft:
            end = BLEND_LEFT;
            // Up to left runs 4 to 3; from 0 it would pass through right and down. The test uses
            // the end of the last turn, so a turn to up that is still under way counts as
            // finished.
            if (FacesUp(previousEnd)) {
                start = BLEND_UP_AGAIN;
            }
            break;
        case RobotAnimationEnum::onIdleRight:
            end = BLEND_RIGHT;
            if (FacesUp(previousEnd)) {
                start = BLEND_UP;
            }
            break;
        case RobotAnimationEnum::onIdleUp:
            // From left (3) up is reached at 4, from right (1) at 0, each a quarter turn.
            end = previousEnd == BLEND_LEFT ? BLEND_UP_AGAIN : BLEND_UP;
            break;
        default:
            throw NotProcessedEnumTypeException(EnumNames<RobotAnimationEnum>::TYPE_NAME,
                                                std::string(EnumName(direction)));
    }
    SetTrigger("onIdle");
    // A turn under way gives way to the new one.
    StopOnIdleTurn();
    _onIdleTurnEndBlend = end;
    engine::Animator* animator = _animator.Get();
    // The stored name is still the old one here. Coming from move or funny there is no direction
    // on show to turn from, so the blend jumps straight to its end.
    if (!IsOnIdleDirectionAnimation()) {
        if (animator != nullptr) {
            animator->SetFloat("idleBlend", end);
        }
        return;
    }
    if (start && animator != nullptr) {
        animator->SetFloat("idleBlend", *start);
    }
    const float current = IdleBlend();
    // Up to left gives (3 - 4) / 10 = -0.1 a step. A turn that replaced another starts from
    // wherever the blend had got to.
    _onIdleTurnDiferenceBlend = (end - current) / static_cast<float>(TURN_STEPS);
    if (current == end || animator == nullptr) {
        return;
    }
    // Set before the first step, so that this step can end the turn through StopOnIdleTurn. That
    // happens when left to down is called back at 2.9: the distance to 3 is only 0.1, and no
    // repeating call is needed.
    _isTurning = true;
    StepOnIdleTurn();
    if (_isTurning) {
        InvokeRepeating([this] { StepOnIdleTurn(); }, IDLE_TURN_STEP_TIME, IDLE_TURN_STEP_TIME);
    }
}

void RobotHandler::StepOnIdleTurn() {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) {
        StopOnIdleTurn();
        return;
    }
    const float current = animator->GetFloat("idleBlend");
    // Up to left goes 3.9, 3.8 and so on to 3.1, where the distance 0.1 is under 0.11 and the
    // blend is set to exactly 3. The tolerance absorbs the rounding errors of the repeated
    // additions.
    if (std::fabs(current - _onIdleTurnEndBlend) < TURN_END_DISTANCE) {
        StopOnIdleTurn();
        animator->SetFloat("idleBlend", _onIdleTurnEndBlend);
        return;
    }
    animator->SetFloat("idleBlend", current + _onIdleTurnDiferenceBlend);
}

void RobotHandler::StopOnIdleTurn() {
    // CancelInvoke names no callback, so it is called only while a turn is under way.
    if (_isTurning) {
        CancelInvoke();
        _isTurning = false;
    }
}

// The pause has no flag of its own: it is an animator speed of 0, so SetSpeed(0) reads as paused
// as well.
bool RobotHandler::Pause() const {
    engine::Animator* animator = _animator.Get();
    return animator != nullptr && animator->speed() == 0.0f;
}

void RobotHandler::SetPause(bool pause) {
    // Unpausing goes back to the speed set last (speed mode plays at 2), not always to 1.
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetSpeed(pause ? 0.0f : _speed);
    }
}

// The speed reaches the animator at once, so a non-zero value also ends a pause.
void RobotHandler::SetSpeed(float speed) {
    _speed = speed;
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetSpeed(speed);
    }
}

void RobotHandler::TurnParticleDamageEffect(bool active) {
    Turn(_damageParticleSystem.Get(), active);
}

void RobotHandler::TurnParticleSleepEffect(bool active) {
    Turn(_sleepParticleSystem.Get(), active);
}

// UpdateSpeedEffects decides again on the next Update from the current animation, so a state set
// here may last only until then. The same holds for TurnTrailSpeedEffect.
void RobotHandler::TurnParticleSpeedEffect(bool active) {
    Turn(_speedParticleSystem.Get(), active);
}

void RobotHandler::TurnOnParticleSadEffect() {
    Turn(_sadParticleSystem.Get(), true);
}

void RobotHandler::TurnOffParticleSadEffect() {
    Turn(_sadParticleSystem.Get(), false);
}

void RobotHandler::TurnTrailSpeedEffect(bool active) {
    if (engine::TrailRenderer* trail = _trailRenderer.Get()) {
        trail->SetEnabled(active);
    }
}

void RobotHandler::Hide() {
    // A second Hide must not store the zero scale. With scale (0.8, 0.9, 1), hiding twice and
    // showing once gives (0.8, 0.9, 1) back.
    if (!_scaleBeforeHide) {
        _scaleBeforeHide = transform()->localScale();
        _originalScale = _scaleBeforeHide->x;
    }
    transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
}

// Without a stored scale the robot gets _originalScale on all three axes, the x of the last hidden
// scale once Hide has run.
void RobotHandler::Show() {
    transform()->SetLocalScale(
        _scaleBeforeHide.value_or(engine::Vector3{_originalScale, _originalScale, _originalScale}));
    _scaleBeforeHide.reset();
}

void RobotHandler::ResetOnIdleAnimationData() {
    ResetTrigger("onIdle");
}

void RobotHandler::ResetFunnyAnimationData() {
    ResetTrigger("funny");
    _timerForFunnyAnimation = 0.0f;
    _timerToBackOnPreviousAnimation = 0.0f;
    _isFunAnimation = false;
}

void RobotHandler::ResetMoveAnimationData() {
    ResetTrigger("move");
}

void RobotHandler::UpdateSpeedEffects() {
    const bool moving = _actualAnimation == EnumName(RobotAnimationEnum::move);
    engine::ParticleSystem* speed = _speedParticleSystem.Get();
    if (moving && _isSpeedParticle) {
        PlayIfStopped(speed);
    } else if (speed != nullptr && speed->isEmitting()) {
        speed->Stop();
    }
    if (engine::TrailRenderer* trail = _trailRenderer.Get()) {
        const bool on = moving && _isTrailRenderer;
        if (trail->enabled() != on) {
            trail->SetEnabled(on);
        }
    }
}

void RobotHandler::UpdateFunnyAnimation() {
    const float deltaTime = engine::Time::deltaTime();
    // The wait counts only in an idle animation, and each change of animation sets it back to
    // zero.
    if (CanUpdateFunnyAnimations()) {
        if (_timerForFunnyAnimation < FUNNY_ANIMATION_WAIT_TIME) {
            _timerForFunnyAnimation += deltaTime;
        } else {
            // SetAnimation is not used for this change, so the idle direction is saved by hand for
            // the way back.
            _previousAnimation = _actualAnimation;
            ResetTrigger("onIdle");
            if (engine::Animator* animator = _animator.Get()) {
                animator->SetFloat("funnyBlend",
                                   static_cast<float>(RandomSource::Process().NextInt(0, 4)));
            }
            SetTrigger("funny");
            _actualAnimation = EnumName(RobotAnimationEnum::onIdleFunny);
            _timerForFunnyAnimation = 0.0f;
            _timerToBackOnPreviousAnimation = 0.0f;
            _isFunAnimation = true;
        }
    }
    if (_isFunAnimation) {
        if (_timerToBackOnPreviousAnimation < FUNNY_ANIMATION_DELAY_TO_BACK_ON_IDLE) {
            _timerToBackOnPreviousAnimation += deltaTime;
        } else {
            SetPreviousAnimation();
            // Cleared here as well, because SetPreviousAnimation leaves the flag alone when it has
            // no valid name to return to.
            _isFunAnimation = false;
        }
    }
}

}  // namespace zefo
