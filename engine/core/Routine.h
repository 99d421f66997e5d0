#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//     Routine Fire() {
//         while (true) {
//             Shoot();
//             co_await Wait(_fireInterval);  // scaled game time
//         }
//     }
//     StartCoroutine(Fire());
//
// Awaitable inside a routine: Wait(seconds), WaitRealtime(seconds), NextFrame(),
// FixedStep(), another Routine (started under the same owner; resumes when it ends) or the
// RoutineHandle of a started one. A wait of 0 resumes on the next frame at the earliest.
// A routine stops when its owner's object is deactivated or destroyed, or when stopped by
// its handle; stopping a routine does not stop an inner routine it is waiting for.

#include <coroutine>
#include <exception>
#include <memory>

namespace engine {

struct RoutineState;

class Routine {
public:
    struct promise_type;
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(other._coroutine) { other._coroutine = {}; }
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    CoroutineHandle Release();  // hands the coroutine frame to the scheduler

private:
    explicit Routine(CoroutineHandle coroutine) : _coroutine(coroutine) {}
    CoroutineHandle _coroutine;
};

// A weak reference to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}
    bool IsRunning() const;
    const std::weak_ptr<RoutineState>& State() const { return _state; }

private:
    std::weak_ptr<RoutineState> _state;
};

struct WaitSeconds {
    float seconds;
};
struct WaitRealtimeSeconds {
    float seconds;
};
struct WaitNextFrame {};
struct WaitFixedStep {};

inline WaitSeconds Wait(float seconds) {
    return {seconds};
}
inline WaitRealtimeSeconds WaitRealtime(float seconds) {
    return {seconds};
}
inline WaitNextFrame NextFrame() {
    return {};
}
inline WaitFixedStep FixedStep() {
    return {};
}

// What a suspended routine is waiting for; the scheduler reads it.
struct RoutineWait {
    enum class Kind { None, Seconds, Realtime, NextFrame, FixedStep, Routine };
    Kind kind = Kind::None;
    double until = 0.0;           // scaled or real time, for Seconds and Realtime
    uint64_t notBeforeFrame = 0;  // never resume in the frame the wait began
    uint64_t notBeforeFixed = 0;  // for FixedStep
    std::weak_ptr<RoutineState> awaited;
};

// Suspends the current routine with a wait filled in by the scheduler.
struct RoutineAwaiter {
    RoutineState* state;
    RoutineWait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
};

struct Routine::promise_type {
    RoutineState* state = nullptr;  // set when the scheduler takes the routine
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(CoroutineHandle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    RoutineAwaiter await_transform(WaitSeconds wait);
    RoutineAwaiter await_transform(WaitRealtimeSeconds wait);
    RoutineAwaiter await_transform(WaitNextFrame wait);
    RoutineAwaiter await_transform(WaitFixedStep wait);
    RoutineAwaiter await_transform(Routine inner);
    RoutineAwaiter await_transform(RoutineHandle started);
};

}  // namespace engine
