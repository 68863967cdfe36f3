/*
 * Drives coroutines that components start, resuming each one when the thing it awaits is ready.
 * Every co_await passes through the promise, which turns a wait request into a RoutineWait stored
 * in the shared RoutineState, or links a child routine to its parent. The runner polls those
 * states twice a frame, once for ordinary waits and once for end-of-frame waits, and resumes the
 * leaf, the innermost suspended frame. The state's root owns the outermost frame, and nested
 * frames live inside it, so clearing root frees the whole chain. That must not happen while the
 * chain is executing, which the running flag tracks.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Float steps of 1/60 s don't add up exactly; a wait that is this close counts as reached.
constexpr double CLOCK_TOLERANCE = 1e-6;

}  // namespace

// The frame held so far is destroyed first; without the self check, a self-assignment would
// destroy the frame it is meant to keep.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

void detail::WaitAwaiter::await_suspend(Routine::Handle handle) noexcept {
    detail::RoutineState& state = *handle.promise().state;
    state.wait = std::move(wait);
    state.wait.frame = state.runtime->time().frameCount;
}

// An empty or already finished child has nothing to run, so the parent goes straight on to
// await_resume.
bool detail::ChildAwaiter::await_ready() const noexcept {
    return !child._handle || child._handle.done();
}

// Starts the child, which has been suspended since its creation, by returning its handle. It
// shares the parent's state, so waits inside it land where the runner looks, and the leaf moves
// down to it.
Routine::Handle detail::ChildAwaiter::await_suspend(Routine::Handle parent) noexcept {
    RoutinePromise& promise = child._handle.promise();
    promise.state = parent.promise().state;
    promise.continuation = parent;
    promise.state->leaf = child._handle;
    return child._handle;
}

// The child's frame still exists here because it suspends at its end, so its stored exception can
// be thrown into the parent.
void detail::ChildAwaiter::await_resume() const {
    if (child._handle && child._handle.promise().exception) {
        std::rethrow_exception(child._handle.promise().exception);
    }
}

// A nested routine hands control back to its parent and makes it the leaf again. The outermost one
// marks the state done and passes its exception to Resume.
std::coroutine_handle<> detail::FinalAwaiter::await_suspend(Routine::Handle handle) noexcept {
    RoutinePromise& promise = handle.promise();
    if (promise.continuation) {
        promise.state->leaf = promise.continuation;
        return promise.continuation;
    }
    promise.state->done = true;
    promise.state->exception = promise.exception;
    return std::noop_coroutine();
}

detail::WaitAwaiter detail::RoutinePromise::await_transform(NextFrame) const {
    return {detail::RoutineWait{detail::RoutineWait::Kind::NextFrame, 0, 0.0, {}}, false};
}

detail::WaitAwaiter detail::RoutinePromise::await_transform(EndOfFrame) const {
    return {detail::RoutineWait{detail::RoutineWait::Kind::EndOfFrame, 0, 0.0, {}}, false};
}

detail::WaitAwaiter detail::RoutinePromise::await_transform(WaitSeconds wait) const {
    detail::RoutineWait w;
    w.kind = detail::RoutineWait::Kind::Seconds;
    // The deadline is fixed when the wait begins: at time 2.0, a wait of 0.5 ends at 2.5. Even
    // zero seconds suspends until a later frame.
    w.until = state->runtime->time().time + wait.seconds;
    return {std::move(w), false};
}

detail::WaitAwaiter detail::RoutinePromise::await_transform(WaitSecondsRealtime wait) const {
    detail::RoutineWait w;
    w.kind = detail::RoutineWait::Kind::RealtimeSeconds;
    w.until = state->runtime->time().unscaledTime + wait.seconds;
    return {std::move(w), false};
}

detail::WaitAwaiter detail::RoutinePromise::await_transform(WaitUntil wait) const {
    return Poll(std::move(wait.predicate));
}

// An empty predicate counts as true, so a wait that does suspend holds a callable one.
detail::WaitAwaiter detail::RoutinePromise::Poll(std::function<bool()> predicate) {
    // Already true: carry on without waiting a frame.
    const bool ready = !predicate || predicate();
    detail::RoutineWait w;
    w.kind = detail::RoutineWait::Kind::Until;
    w.predicate = std::move(predicate);
    return {std::move(w), ready};
}

bool RoutineHandle::IsDone() const {
    const auto state = _state.lock();
    return !state || state->done || state->stopped;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    if (!routine._handle) {
        return {};
    }
    // Both lists and the promise are set up before the first Resume, because the body may read the
    // clock or be stopped during that run.
    auto state = std::make_shared<detail::RoutineState>();
    state->root = std::move(routine);
    state->leaf = state->root._handle;
    state->leaf.promise().state = state.get();
    state->runtime = &_runtime;
    state->owner = &owner;
    owner._routines.push_back(state);
    _states.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineRunner::Stop(detail::RoutineState& state) {
    state.stopped = true;
    // A running frame can't be freed under its own feet; Resume frees it once control returns.
    if (!state.running) {
        state.root = Routine();
    }
}

bool RoutineRunner::IsReady(detail::RoutineState& state, bool endOfFrame) {
    using Kind = detail::RoutineWait::Kind;
    const detail::RoutineWait& wait = state.wait;
    if (endOfFrame != (wait.kind == Kind::EndOfFrame)) {
        return false;
    }
    if (endOfFrame) {
        return true;
    }
    const TimeState& time = _runtime.time();
    // A routine suspended in frame 7 is checked again in frame 8 at the earliest.
    if (time.frameCount <= wait.frame) {
        return false;  // never twice in the frame it suspended in
    }
    switch (wait.kind) {
        case Kind::None:
        case Kind::NextFrame:
        case Kind::EndOfFrame:
            return true;
        case Kind::Seconds:
            return time.time + CLOCK_TOLERANCE >= wait.until;
        case Kind::RealtimeSeconds:
            return time.unscaledTime + CLOCK_TOLERANCE >= wait.until;
        case Kind::Until: {
            bool ready = false;
            bool failed = true;
            _runtime.Guard(state.owner, "routine condition", [&] {
                ready = state.wait.predicate();
                failed = false;
            });
            // A throwing predicate ends the routine, or the same error would be logged each frame.
            // RunStep's shared_ptr keeps state valid after the erase.
            if (failed) {
                Stop(state);
                if (Component* owner = state.owner.Get()) {
                    std::erase_if(owner->_routines,
                                  [&state](const auto& s) { return s.get() == &state; });
                }
                return false;
            }
            return ready;
        }
    }
    return false;
}

void RoutineRunner::Resume(const std::shared_ptr<detail::RoutineState>& state) {
    state->running = true;
    state->wait = {};
    state->leaf.resume();
    state->running = false;
    if (state->exception) {
        std::string message = "unknown exception";
        try {
            std::rethrow_exception(state->exception);
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
        }
        const Component* owner = state->owner.Get();
        Log::Error(
            "exception in a routine of " +
            (owner != nullptr ? Runtime::Describe(*owner) : std::string("a destroyed component")) +
            ": " + message);
        state->exception = nullptr;
        state->done = true;
    }
    // Covers a normal end, an exception, and a Stop call made while the routine ran.
    if (state->done || state->stopped) {
        state->stopped = true;
        state->root = Routine();
        if (Component* owner = state->owner.Get()) {
            std::erase(owner->_routines, state);
        }
    }
}

void RoutineRunner::RunStep(bool endOfFrame) {
    // Routines started during this step wait for the next one.
    const std::size_t count = _states.size();
    // Indexing survives growth of the list when a resumed routine starts another.
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<detail::RoutineState> state = _states[i].lock();
        if (!state || state->done || state->stopped || state->running) {
            continue;
        }
        if (IsReady(*state, endOfFrame) && !state->stopped) {
            Resume(state);
        }
    }
}

void RoutineRunner::Compact() {
    std::erase_if(_states, [](const auto& weak) {
        const auto state = weak.lock();
        return !state || state->done || state->stopped;
    });
}

}  // namespace engine
