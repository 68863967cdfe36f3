#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RoutineState;
struct ChildAwaiter;

// What a suspended routine waits for; checked by the runtime once per frame.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, Seconds, RealtimeSeconds, Until };
    Kind kind = Kind::None;
    long long frame = 0;  // the frame in which the routine suspended
    double until = 0.0;   // for the seconds kinds: the clock reading to reach
    std::function<bool()> predicate;
};
}  // namespace detail

// Awaitables of a Routine.
struct NextFrame {};   // resume in the routine step of the next frame
struct EndOfFrame {};  // resume after LateUpdate of this frame, before deferred destruction
struct WaitSeconds {   // resume once this much scaled time has passed (frozen at timeScale 0)
    double seconds = 0.0;
};
struct WaitSecondsRealtime {  // resume once this much unscaled time has passed
    double seconds = 0.0;
};
struct WaitUntil {  // resume in the first routine step where the predicate holds
    std::function<bool()> predicate;
};

// Anything that can be waited for by polling, such as a file request.
template <class T>
concept Completable = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

class Routine;

namespace detail {
struct RoutinePromise;
}

// A routine: a coroutine started by a component (Component::StartRoutine) and resumed by the
// runtime once what it awaits is ready. It runs at once up to its first suspension. Besides the
// awaitables above it may await another Routine (run to its end; its exception passes on) or
// any Completable object (by reference, or through a shared_ptr). A WaitUntil or Completable
// that already holds goes on without waiting. Owned by its component: stopped, and its frame
// freed, when the component is destroyed or its object deactivated.
class Routine {
public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(_handle); }

private:
    friend class RoutineRunner;
    friend struct detail::RoutinePromise;
    friend struct detail::ChildAwaiter;
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

namespace detail {

struct WaitAwaiter {
    RoutineWait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() const noexcept {}
};

struct ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept;
    Routine::Handle await_suspend(Routine::Handle parent) noexcept;
    void await_resume() const;
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Routine::Handle handle) noexcept;
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    RoutineState* state = nullptr;
    Routine::Handle continuation;  // the routine awaiting this one, if any
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    WaitAwaiter await_transform(NextFrame) const;
    WaitAwaiter await_transform(EndOfFrame) const;
    WaitAwaiter await_transform(WaitSeconds wait) const;
    WaitAwaiter await_transform(WaitSecondsRealtime wait) const;
    WaitAwaiter await_transform(WaitUntil wait) const;
    ChildAwaiter await_transform(Routine&& child) const { return {std::move(child)}; }
    ChildAwaiter await_transform(Routine& child) const { return {std::move(child)}; }
    template <Completable T>
    WaitAwaiter await_transform(const T& object) const {
        return Poll([&object] { return static_cast<bool>(object.IsDone()); });
    }
    template <Completable T>
    WaitAwaiter await_transform(std::shared_ptr<T> object) const {
        return Poll([object = std::move(object)] {
            return object == nullptr || static_cast<bool>(object->IsDone());
        });
    }

private:
    static WaitAwaiter Poll(std::function<bool()> predicate);
};

}  // namespace detail

// Names a started routine; it never keeps the routine alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // True when the routine ended, was stopped, or never started.
    bool IsDone() const;
    bool IsRunning() const { return !IsDone(); }

private:
    friend class RoutineRunner;
    friend class Component;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : _state(std::move(state)) {}
    std::weak_ptr<detail::RoutineState> _state;
};

}  // namespace engine
