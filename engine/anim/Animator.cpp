/*
 * Plays a controller on an object and its descendants by running a state machine and writing the
 * sampled values to their properties. LateUpdate gathers time and, when a sample is due or a call
 * has asked for one, lets Advance update the machine, evaluate a pose and apply it. The
 * controller's bindings, the targets and the pose slots share one index, so their order must stay
 * the same. Targets are found on the first advance, when their rest values are read; these are
 * written back before the targets are dropped. Without a usable controller the calls do nothing or
 * return defaults.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <exception>
#include <map>
#include <utility>

#include "engine/anim/AnimationTargets.h"
#include "engine/core/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/FileRoot.h"

namespace engine {

namespace {

// Controllers in use, by file: the icons of a panel share one instead of each reading the
// same files. Held weakly, so a controller is read again once nothing plays it.
std::shared_ptr<const AnimatorController> SharedController(const FileRoot& root,
                                                           const std::string& path) {
    static std::map<std::string, std::weak_ptr<const AnimatorController>> inUse;
    // The suffix is added before the path is resolved, so "icon" and "icon.json" share one entry.
    const std::string key = root.Resolve(path.ends_with(".json") ? path : path + ".json").string();
    // The lookup adds an empty entry for a new key, and locking an empty or expired entry gives
    // null. If loading then throws, the entry stays empty and the next call tries again.
    if (auto controller = inUse[key].lock()) {
        return controller;
    }
    auto controller = AnimatorController::Load(root, path);
    inUse[key] = controller;
    return controller;
}

}  // namespace

void Animator::Bind(FieldBinder& binder) {
    Component::Bind(binder);
    binder.Field("controller", _controllerPath);
    binder.Field("speed", _speed);
    binder.Field("unscaledTime", _unscaledTime);
    // The rate goes through a local so that a value read from a file passes the check in
    // SetSampleRate.
    float rate = _sampleRate;
    binder.Field("sampleRate", rate);
    if (binder.IsReading()) {
        SetSampleRate(rate);
    }
}

void Animator::SetSampleRate(float perSecond) {
    // Zero means a sample on every frame; negative, infinite and NaN rates become zero too.
    _sampleRate = std::isfinite(perSecond) && perSecond > 0.0f ? perSecond : 0.0f;
}

void Animator::Awake() {
    // Before this point SetController only stores the path, and the load here picks it up.
    _awake = true;
    Load();
}

void Animator::Start() {
    // The check waits until Start, so a controller set after Awake but before Start gives no
    // warning.
    if (_controllerPath.empty()) {
        Log::Warning(Who() + " has no controller");
    }
}

void Animator::LateUpdate() {
    const TimeState& time = runtime().time();
    _unsampled += _unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    // A little slack, so that a rate that divides the frame rate samples on whole frames.
    if (_sampleNow || _sampleRate <= 0.0f || _unsampled * _sampleRate >= 0.999f) {
        _sampleNow = false;
        // All the gathered time is passed on and none is carried over, so a rate that doesn't
        // divide the frame rate samples less often but plays at the right speed. At 60 frames a
        // second and a rate of 25, three frames give 0.05 * 25 = 1.25, so it samples 20 times a
        // second, each time advancing 0.05 s.
        const float seconds = _unsampled;
        _unsampled = 0.0f;
        Advance(seconds);
    }
}

std::string Animator::Who() const {
    return gameObject() != nullptr ? "Animator on '" + gameObject()->Path() + "'"
                                   : std::string("Animator");
}

void Animator::SetController(std::string path) {
    // This must come before the load, because it needs the old controller's bindings to know which
    // property each target drives.
    RestoreRest();
    _controllerPath = std::move(path);
    if (_awake) {
        Load();
    }
}

void Animator::Load() {
    // The old state is cleared first, so a failed load leaves no machine rather than the previous
    // one. Clearing the warnings lets the new controller report its own missing names.
    _machine.reset();
    _targets.clear();
    _bound = false;
    _warned.clear();
    if (_controllerPath.empty()) {
        return;
    }
    try {
        const FileRoot root(runtime().settings().resourcesRoot);
        _machine = std::make_unique<AnimatorStateMachine>(SharedController(root, _controllerPath));
        // A speed set while there was no machine is kept in the field and handed over here.
        _machine->SetSpeed(_speed);
    } catch (const std::exception& error) {
        Log::Error(Who() + ": can't use controller \"" + _controllerPath + "\": " + error.what());
    }
}

void Animator::WarnOnce(const std::string& key, const std::string& message) {
    // The insert succeeds only for a new key, so a call repeated each frame logs once per load.
    // Parameter keys include the kind, so a bool and a float of the same name are reported
    // separately.
    if (_warned.insert(key).second) {
        Log::Warning(message);
    }
}

void Animator::WarnParameter(std::string_view kind, std::string_view name) {
    WarnOnce(std::string(kind) + ":" + std::string(name),
             Who() + ": controller \"" + _controllerPath + "\" has no " + std::string(kind) +
                 " parameter \"" + std::string(name) + "\"");
}

void Animator::SetTrigger(std::string_view name) {
    // Asks for a sample at the next LateUpdate, so that the change shows without waiting for a low
    // sample rate. The other setters and Play do the same.
    _sampleNow = true;
    if (_machine && !_machine->SetTrigger(name)) {
        WarnParameter("trigger", name);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    _sampleNow = true;
    if (_machine && !_machine->ResetTrigger(name)) {
        WarnParameter("trigger", name);
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    _sampleNow = true;
    if (_machine && !_machine->SetBool(name, value)) {
        WarnParameter("bool", name);
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    _sampleNow = true;
    if (_machine && !_machine->SetFloat(name, value)) {
        WarnParameter("float", name);
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    _sampleNow = true;
    if (_machine && !_machine->SetInteger(name, value)) {
        WarnParameter("int", name);
    }
}

bool Animator::GetBool(std::string_view name) {
    if (!_machine) {
        return false;
    }
    const auto value = _machine->GetBool(name);
    // The value is empty when the controller has no such parameter, which is reported once and
    // read as false.
    if (!value) {
        WarnParameter("bool", name);
    }
    return value.value_or(false);
}

float Animator::GetFloat(std::string_view name) {
    if (!_machine) {
        return 0.0f;
    }
    const auto value = _machine->GetFloat(name);
    if (!value) {
        WarnParameter("float", name);
    }
    return value.value_or(0.0f);
}

int Animator::GetInteger(std::string_view name) {
    if (!_machine) {
        return 0;
    }
    const auto value = _machine->GetInteger(name);
    if (!value) {
        WarnParameter("int", name);
    }
    return value.value_or(0);
}

void Animator::SetSpeed(float speed) {
    _speed = speed;
    if (_machine) {
        _machine->SetSpeed(speed);
    }
}

void Animator::Rebind() {
    if (!_machine) {
        return;
    }
    // The next advance reads the rest values again, so the objects must be back at rest first;
    // otherwise an animated pose would be taken as rest.
    RestoreRest();
    _machine->Restart();
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    _sampleNow = true;
    if (!_machine) {
        return false;
    }
    if (!_machine->Play(state, normalizedTime)) {
        WarnOnce("state:" + std::string(state), Who() + ": controller \"" + _controllerPath +
                                                    "\" has no state \"" + std::string(state) +
                                                    "\"");
        return false;
    }
    return true;
}

bool Animator::HasState(std::string_view state) const {
    return _machine && _machine->HasState(state);
}

std::string Animator::CurrentStateName() const {
    return _machine ? _machine->CurrentStateName() : std::string();
}

bool Animator::IsInState(std::string_view state) const {
    // With no machine this is false even for an empty name, although CurrentStateName returns an
    // empty string then.
    return _machine && _machine->CurrentStateName() == state;
}

float Animator::NormalizedTime() const {
    return _machine ? _machine->NormalizedTime() : 0.0f;
}

void Animator::Advance(float seconds) {
    if (!_machine || gameObject() == nullptr) {
        return;
    }
    if (!_bound) {
        // Binding comes before the first write, so the rest values are those the objects had
        // before this controller changed them.
        BindTargets();
    }
    _machine->Update(seconds);
    _machine->Evaluate(_pose);
    Apply();
}

void Animator::BindTargets() {
    const auto& bindings = _machine->Controller().Bindings();
    // A slot whose object is missing or unsuitable keeps a null object instead of being left out,
    // so the indices still match the bindings.
    _targets.assign(bindings.size(), Target{});
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const AnimationBinding& binding = bindings[i];
        const std::string_view property = AnimationPropertyName(binding.property);
        GameObject* object = binding.path.empty() ? gameObject() : gameObject()->Find(binding.path);
        if (object == nullptr) {
            // The key holds only the path, so a missing object with several curves is reported
            // once, naming the first property.
            WarnOnce("path:" + binding.path, Who() + ": no object \"" + binding.path +
                                                 "\" below it to animate (" +
                                                 std::string(property) + ")");
            continue;
        }
        if (!animation_targets::CanAnimate(*object, binding.property)) {
            WarnOnce("property:" + binding.path + ":" + std::string(property),
                     Who() + ": object '" + object->Path() + "' has no sprite renderer for \"" +
                         std::string(property) + "\"");
            continue;
        }
        Target& target = _targets[i];
        target.object = object;
        // A sprite is copied into the target, so it can be restored after the object shows another
        // one.
        target.rest = animation_targets::Read(*object, binding.property, target.restSprite);
    }
    _bound = true;
}

void Animator::RestoreRest() {
    // Nothing has been written before binding, so there is nothing to restore.
    if (!_machine || !_bound) {
        return;
    }
    const auto& bindings = _machine->Controller().Bindings();
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        Target& target = _targets[i];
        if (GameObject* object = target.object.Get()) {
            AnimationValue rest = target.rest;
            // The pointer is aimed at the target's own sprite copy before each write of a rest
            // value.
            rest.sprite = &target.restSprite;
            animation_targets::Write(*object, bindings[i].property, rest);
        }
    }
    _targets.clear();
    _bound = false;
}

void Animator::Apply() {
    const auto& bindings = _machine->Controller().Bindings();
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        Target& target = _targets[i];
        GameObject* object = target.object.Get();
        if (object == nullptr) {
            continue;
        }
        switch (_pose.WriteAt(i)) {
            case AnimationPose::Write::None:
                // The property is left as it is, so other code can set it while no curve drives
                // it.
                break;
            case AnimationPose::Write::Value:
                animation_targets::Write(*object, bindings[i].property, _pose.ValueAt(i));
                break;
            // The previous state drove this property and the new one doesn't, so it goes back to
            // its value from before binding.
            case AnimationPose::Write::Rest: {
                AnimationValue rest = target.rest;
                rest.sprite = &target.restSprite;
                animation_targets::Write(*object, bindings[i].property, rest);
                break;
            }
        }
    }
}

}  // namespace engine
