/*
 * Lets a component name its type, switch on and off, and own routines and delayed calls. Starting
 * either goes through the game object to the runtime's routine runner or scheduler, so the
 * component must be attached first. Stopping works on the component's own lists, which the
 * destructor empties, and needs no game object.
 */
#include "engine/core/Component.h"

#include <algorithm>
#include <cassert>

#include <cxxabi.h>

#include "engine/core/FieldBinder.h"
#include "engine/core/FrameChanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = (status == 0 && text != nullptr) ? text : mangled;
    // __cxa_demangle allocates the text with malloc, so it is freed once copied; on failure it is
    // null, which free accepts.
    std::free(text);
    return result;
}

}  // namespace

Component::Component() = default;

Component::~Component() {
    StopAllRoutines();
    CancelInvoke();
}

Transform* Component::transform() const {
    return _gameObject->transform();
}

Runtime& Component::runtime() const {
    return _gameObject->runtime();
}

const std::string& Component::name() const {
    return _gameObject->name();
}

std::string Component::TypeName() const {
    if (_gameObject != nullptr) {
        std::string registered = runtime().registry().NameOf(*this);
        if (!registered.empty()) {
            return registered;
        }
    }
    return Demangle(typeid(*this).name());
}

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    FrameChanges::Mark();
    // Before attachment only the flag is kept; GameObject::AttachComponent syncs the component
    // later.
    if (_gameObject != nullptr) {
        runtime().SyncComponent(*this);
    }
}

void Component::Bind(FieldBinder&) {}

RoutineHandle Component::StartRoutine(Routine routine) {
    assert(_gameObject != nullptr && "StartRoutine before the component is attached");
    if (!_gameObject->activeInHierarchy() || _destroying) {
        Log::Warning("routine not started: " + Runtime::Describe(*this) + " is inactive");
        // StopRoutine accepts this empty handle: it finds no state behind it and returns.
        return {};
    }
    return runtime()._routines->Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    const std::shared_ptr<detail::RoutineState> state = routine._state.lock();
    if (!state) {
        return;
    }
    const auto it = std::find(_routines.begin(), _routines.end(), state);
    if (it == _routines.end()) {
        return;  // not one of ours
    }
    // The local shared pointer keeps the state alive after the list drops it, so Stop still gets a
    // valid object.
    _routines.erase(it);
    RoutineRunner::Stop(*state);
}

void Component::StopAllRoutines() {
    // The list is moved out first so that changes to _routines while Stop runs cannot disturb the
    // loop.
    std::vector<std::shared_ptr<detail::RoutineState>> routines = std::move(_routines);
    _routines.clear();
    for (const auto& state : routines) {
        RoutineRunner::Stop(*state);
    }
}

void Component::Invoke(std::function<void()> call, float delaySeconds) {
    runtime()._scheduler->Add(*this, std::move(call), delaySeconds, 0.0, false);
}

void Component::InvokeRepeating(std::function<void()> call, float delaySeconds,
                                float periodSeconds) {
    // The negated test refuses NaN as well as zero and negative periods.
    if (!(periodSeconds > 0.0f)) {
        Log::Error("InvokeRepeating on " + Runtime::Describe(*this) +
                   " needs a period above 0; not scheduled");
        return;
    }
    runtime()._scheduler->Add(*this, std::move(call), delaySeconds, periodSeconds, true);
}

void Component::CancelInvoke() {
    for (const auto& call : _calls) {
        // Clearing the list drops only this component's references, so the flag tells any other
        // holder of the record that the call is over.
        call->finished = true;
    }
    _calls.clear();
}

bool Component::IsInvoking() const {
    // Finished records can still be listed, so a non-empty list is not proof of a pending call.
    return std::any_of(_calls.begin(), _calls.end(),
                       [](const auto& call) { return !call->finished; });
}

}  // namespace engine
