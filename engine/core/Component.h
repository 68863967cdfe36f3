#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class FieldBinder;
class GameObject;
class Runtime;
class Transform;

namespace detail {
struct ScheduledCall;
}

// Behaviour attached to a game object. The runtime calls the lifecycle hooks below, each
// inside a guard: an exception is logged and ends only that call. Do not touch gameObject()
// in a constructor (it is not attached yet); use Awake.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    Runtime& runtime() const;
    // The name of the game object.
    const std::string& name() const;
    // The registered type name, or the C++ class name when the type is not registered.
    std::string TypeName() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled on an active object, and awake.
    bool isActiveAndEnabled() const { return _enabledState; }

    // Runs once: at once when added to an active object, or when its object first becomes
    // active (a template's components after the whole tree is built and its fields are set).
    virtual void Awake() {}
    // Runs after Awake and each time the component becomes enabled on an active object.
    virtual void OnEnable() {}
    // Runs once, in the start step of the first frame the component is enabled, before its
    // first Update.
    virtual void Start() {}
    // Runs every frame, in scene order, while enabled on an active object and started.
    virtual void Update() {}
    // Runs every frame after routines and scheduled calls, while Update would run.
    virtual void LateUpdate() {}
    // Runs when the component stops being enabled on an active object: disabled, its object
    // deactivated, or before OnDestroy.
    virtual void OnDisable() {}
    // Runs once when the component or its object is destroyed, if Awake ran.
    virtual void OnDestroy() {}
    // Declares the fields set in templates; used to read templates and to copy the component.
    virtual void Bind(FieldBinder& binder);

    // Starts a routine owned by this component; it runs at once up to its first suspension.
    // On an inactive object nothing starts (a warning is logged).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Calls after delaySeconds of scaled time (in the scheduled-call step of a frame), once or
    // every periodSeconds. Owned by the component: they end with it or with CancelInvoke.
    void Invoke(std::function<void()> call, float delaySeconds);
    void InvokeRepeating(std::function<void()> call, float delaySeconds, float periodSeconds);
    void CancelInvoke();
    bool IsInvoking() const;

    template <class T>
    T* GetComponent() const;

    // Whether class T has an Update or LateUpdate of its own: the frame visits only those.
    template <class T>
    static constexpr bool UpdatesEachFrame() {
        return !std::is_same_v<decltype(&T::Update), void (Component::*)()> ||
               !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    }

private:
    friend class GameObject;
    friend class Runtime;
    friend class RoutineRunner;
    friend class Scheduler;
    friend class ObjectBuilder;
    friend class ComponentRegistry;

    using Factory = std::unique_ptr<Component> (*)();

    GameObject* _gameObject = nullptr;
    Factory _factory = nullptr;  // makes a blank one of the same class, for copies
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledState = false;  // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _startQueued = false;
    bool _destroying = false;
    bool _updates = true;  // see UpdatesEachFrame; true when the class is not known
    std::vector<std::shared_ptr<detail::RoutineState>> _routines;
    std::vector<std::shared_ptr<detail::ScheduledCall>> _calls;
};

}  // namespace engine
