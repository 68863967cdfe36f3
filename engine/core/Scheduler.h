#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ObjectRef.h"

namespace engine {

class Component;
class Runtime;

namespace detail {
// A delayed or repeating call. Owned by its component; the scheduler only watches it.
struct ScheduledCall {
    ObjectRef<Component> owner;
    std::function<void()> call;
    double due = 0.0;
    double period = 0.0;
    bool repeating = false;
    bool finished = false;
};
}  // namespace detail

// Runs the due calls of Component::Invoke / InvokeRepeating, on scaled time.
class Scheduler {
public:
    explicit Scheduler(Runtime& runtime) : _runtime(runtime) {}

    void Add(Component& owner, std::function<void()> call, double delay, double period,
             bool repeating);
    void RunStep();
    void Compact();

private:
    Runtime& _runtime;
    std::vector<std::weak_ptr<detail::ScheduledCall>> _calls;
};

}  // namespace engine
