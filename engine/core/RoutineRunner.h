#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class Runtime;

namespace detail {
// A started routine. Owned by its component; the runner only watches it.
struct RoutineState {
    Routine root;          // owns the outermost coroutine frame
    Routine::Handle leaf;  // the innermost routine being awaited: the one to resume
    RoutineWait wait;
    Runtime* runtime = nullptr;
    ObjectRef<Component> owner;
    bool running = false;  // inside resume: the frame can't be freed now
    bool done = false;
    bool stopped = false;
    std::exception_ptr exception;
};
}  // namespace detail

// Resumes the routines of a runtime in the routine step and the end-of-frame step.
class RoutineRunner {
public:
    explicit RoutineRunner(Runtime& runtime) : _runtime(runtime) {}

    RoutineHandle Start(Component& owner, Routine routine);
    // Frees the frame now, or after the current resume when the routine is running.
    static void Stop(detail::RoutineState& state);
    // endOfFrame: the routines waiting for EndOfFrame; otherwise all the others.
    void RunStep(bool endOfFrame);
    // Drops the entries of ended routines.
    void Compact();

private:
    bool IsReady(detail::RoutineState& state, bool endOfFrame);
    void Resume(const std::shared_ptr<detail::RoutineState>& state);

    Runtime& _runtime;
    std::vector<std::weak_ptr<detail::RoutineState>> _states;
};

}  // namespace engine
