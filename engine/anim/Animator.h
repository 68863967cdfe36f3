#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorStateMachine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"

namespace engine {

// Plays a controller file on its object and the objects below it. The controller is read
// from the resources root by path without extension ("SceneW4/Animations/Robot/Robot" is
// resources/SceneW4/Animations/Robot/Robot.json). A path that can't be read, or a broken
// file, is logged as an error and leaves the animator inert: every call is then harmless.
//
// Template fields: "controller" (the path), "speed" (default 1), "unscaledTime" (false:
// the animator runs on scaled time and stops with a time scale of 0), "sampleRate" (poses
// written per second; 0, the default, writes one every frame). A lower sample rate lets a
// window redraw less often for a calm, endless animation; a parameter or Play set still
// shows in the same frame.
//
// It evaluates in LateUpdate, so parameters set anywhere earlier in the frame (Update,
// routines, scheduled calls) show in the same frame.
class Animator final : public Component {
public:
    // Reads the controller (when set in the template).
    void Awake() override;
    // Warns about an animator that was never given a controller.
    void Start() override;
    // Advances by the frame's time and writes the pose to the objects.
    void LateUpdate() override;
    void Bind(FieldBinder& binder) override;

    // Changing the controller puts what the old one animated back to rest and reads the new
    // one at once (or at Awake, before it).
    void SetController(std::string path);
    const std::string& controller() const { return _controllerPath; }
    // Whether a controller was read and plays.
    bool HasController() const { return _machine != nullptr; }

    // Parameters. A name the controller lacks (or of another kind) is logged once as a
    // warning and ignored; a get then gives false or 0.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name);
    float GetFloat(std::string_view name);
    int GetInteger(std::string_view name);

    // Multiplies the animation's time; 0 holds the current frame.
    float speed() const { return _speed; }
    void SetSpeed(float speed);
    bool unscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
    float sampleRate() const { return _sampleRate; }
    void SetSampleRate(float perSecond);

    // Restart: every animated property back to the value it had when first bound,
    // parameters to their defaults, the default state from its start. Objects added below
    // since are found at the next evaluation.
    void Rebind();
    // Cuts to a state by name at a normalised time; false (and a warning) when there is none.
    bool Play(std::string_view state, float normalizedTime = 0.0f);
    bool HasState(std::string_view state) const;
    // "" when inert.
    std::string CurrentStateName() const;
    bool IsInState(std::string_view state) const;
    float NormalizedTime() const;

    // Advances by `seconds` of animation time (before speed) and writes the pose; LateUpdate
    // calls it with the frame's time.
    void Advance(float seconds);

private:
    struct Target {
        ObjectRef<GameObject> object;  // null when the path found nothing
        AnimationValue rest;
        SpriteRef restSprite;
    };

    void Load();
    void BindTargets();
    void RestoreRest();
    void Apply();
    // Logs once per animator and `key`.
    void WarnOnce(const std::string& key, const std::string& message);
    void WarnParameter(std::string_view kind, std::string_view name);
    std::string Who() const;

    std::string _controllerPath;
    float _speed = 1.0f;
    bool _unscaledTime = false;
    float _sampleRate = 0.0f;
    float _unsampled = 0.0f;  // animation time not yet written, below one sample
    bool _sampleNow = true;   // something was asked of the machine: write at the next frame
    bool _awake = false;

    std::unique_ptr<AnimatorStateMachine> _machine;
    AnimationPose _pose;
    std::vector<Target> _targets;
    bool _bound = false;
    std::set<std::string> _warned;
};

}  // namespace engine
