/*
 * Runs coroutines as cooperative tasks: starting one runs it at once up to its first wait, and
 * later passes resume it when that wait is over. A co_await goes through await_transform, which
 * builds the wait, and await_suspend stores it in the routine's RoutineState for IsReady to test.
 * The frame and fixed passes share one list, and ended entries leave it only at the end of a pass.
 * The scheduler owns a coroutine frame from Release() until Finish() or its own destructor
 * destroys it.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// --- Routine and its awaiters -----------------------------------------------------------

Routine::~Routine() {
    if (_coroutine) _coroutine.destroy();  // never started
}

Routine::CoroutineHandle Routine::Release() {
    CoroutineHandle coroutine = _coroutine;
    // Ownership moves to the caller; without this the destructor would destroy the same frame
    // again.
    _coroutine = {};
    return coroutine;
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineState> state = _state.lock();
    return state != nullptr && !state->done && !state->stopRequested;
}

void RoutineAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    Engine::Instance().Routines().Suspend(*state, std::move(wait));
}

namespace {

RoutineAwaiter TimedWait(RoutineState* state, RoutineWait::Kind kind, double from, float seconds) {
    RoutineWait wait;
    wait.kind = kind;
    // The deadline is set when the co_await is evaluated: at time 10.0, Wait(0.5) is due at 10.5.
    // A negative wait counts as 0.
    wait.until = from + std::max(0.0f, seconds);
    return {state, std::move(wait)};
}

}  // namespace

RoutineAwaiter Routine::promise_type::await_transform(WaitSeconds wait) {
    return TimedWait(state, RoutineWait::Kind::Seconds, Engine::Instance().GetTime().time, wait.seconds);
}

RoutineAwaiter Routine::promise_type::await_transform(WaitRealtimeSeconds wait) {
    return TimedWait(state, RoutineWait::Kind::Realtime, Engine::Instance().GetTime().unscaledTime,
                     wait.seconds);
}

RoutineAwaiter Routine::promise_type::await_transform(WaitNextFrame) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::NextFrame;
    return {state, std::move(wait)};
}

RoutineAwaiter Routine::promise_type::await_transform(WaitFixedStep) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::FixedStep;
    return {state, std::move(wait)};
}

RoutineAwaiter Routine::promise_type::await_transform(Routine inner) {
    // The inner routine runs up to its first wait inside this call. If it ends there, the handle
    // overload below finds it done and the outer routine goes on without suspending.
    std::shared_ptr<RoutineState> started =
        Engine::Instance().Routines().StartInner(state->owner, std::move(inner));
    return await_transform(RoutineHandle(started));
}

RoutineAwaiter Routine::promise_type::await_transform(RoutineHandle started) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Routine;
    wait.awaited = started.State();
    RoutineAwaiter awaiter{state, std::move(wait)};
    awaiter.ready = !started.IsRunning();  // an inner routine that already ended: go on at once
    return awaiter;
}

// --- The scheduler ----------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : _routines) {
        // Finish() clears the handle, so an ended entry still in the list is not destroyed twice.
        if (state->coroutine) state->coroutine.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    return RoutineHandle(StartInner(owner.Id(), std::move(routine)));
}

std::shared_ptr<RoutineState> RoutineScheduler::StartInner(ObjectId owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->coroutine = routine.Release();
    state->owner = owner;
    // Must be set before Run: the first co_await in the body reads this pointer from the promise.
    state->coroutine.promise().state = state.get();
    _routines.push_back(state);
    Run(*state);
    return state;
}

void RoutineScheduler::Suspend(RoutineState& state, RoutineWait wait) {
    // Both limits are filled whatever the kind of wait, and IsReady reads the one for its pass. A
    // Wait(0) begun in frame 7 is already due by time but is held until frame 8.
    wait.notBeforeFrame = _time.frameCount + 1;
    wait.notBeforeFixed = _time.fixedStepCount + 1;
    state.wait = std::move(wait);
}

void RoutineScheduler::Run(RoutineState& state) {
    // While this is set, Stop() only marks the routine, because a coroutine must be suspended when
    // it is destroyed.
    state.running = true;
    state.wait = {};
    state.coroutine.resume();
    state.running = false;
    if (state.coroutine.done()) {
        // The promise caught the exception, so it surfaces here after resume returns. A
        // ContentError goes on to whoever started or resumed the routine; another std::exception
        // is logged and ends only this routine.
        if (std::exception_ptr failure = state.coroutine.promise().failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const ContentError&) {
                // Destroys the promise with its copy of the exception; the local failure pointer
                // keeps the exception alive for the rethrow.
                Finish(state);
                throw;
            } catch (const std::exception& error) {
                Log::Error(std::string("A routine failed: ") + error.what());
            }
        }
        Finish(state);
    } else if (state.stopRequested) {
        // The body was stopped while it ran and has now suspended at a wait, so its frame can be
        // destroyed.
        Finish(state);
    }
}

void RoutineScheduler::Finish(RoutineState& state) {
    // Set before the frame is destroyed, so a destructor of one of its locals that calls Stop() on
    // this routine returns early.
    state.done = true;
    if (state.coroutine) {
        state.coroutine.destroy();
        state.coroutine = {};
    }
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
    const std::shared_ptr<RoutineState> state = routine.State().lock();
    if (state == nullptr || state->done) return;
    state->stopRequested = true;
    if (!state->running) Finish(*state);  // a running one ends at its next wait
}

void RoutineScheduler::StopAll(ObjectId owner) {
    for (auto& state : _routines) {
        // Inner routines started by co_await carry the same owner id, so they stop here too,
        // unlike when only the outer routine's handle is stopped.
        if (state->owner == owner && !state->done) Stop(RoutineHandle(state));
    }
}

bool RoutineScheduler::IsReady(const RoutineState& state, bool fixedPass) const {
    if (state.done || state.running || state.stopRequested) return false;
    const RoutineWait& wait = state.wait;
    if (fixedPass)
        return wait.kind == RoutineWait::Kind::FixedStep && _time.fixedStepCount >= wait.notBeforeFixed;
    if (_time.frameCount < wait.notBeforeFrame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::Seconds:
            // The small tolerance keeps a sum of frame times that lands just short of the deadline
            // from costing one more frame.
            return _time.time + 1e-9 >= wait.until;
        case RoutineWait::Kind::Realtime:
            return _time.unscaledTime + 1e-9 >= wait.until;
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Routine: {
            const std::shared_ptr<RoutineState> awaited = wait.awaited.lock();
            // A stopped routine counts as ended too, since Finish() marks it done, and an expired
            // pointer means its state is gone. An inner routine started by co_await is listed
            // after its outer one, so when it ends in a frame pass the outer one resumes in the
            // next.
            return awaited == nullptr || awaited->done;
        }
        case RoutineWait::Kind::FixedStep:
        case RoutineWait::Kind::None:
            return false;
    }
    return false;
}

void RoutineScheduler::Resume(bool fixedPass) {
    // Routines started during this pass wait for the next one.
    // The list keeps each routine alive until the erase below (routines started meanwhile
    // only append to it), so the pass needs no shared pointer of its own.
    const size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        // Refers to the state object, not to the vector slot, so it stays valid when a routine
        // started during Run makes the vector reallocate.
        RoutineState& state = *_routines[i];
        if (!IsReady(state, fixedPass)) continue;
        if (!Object::IsAlive(state.owner)) {
            Finish(state);
            continue;
        }
        Run(state);
    }
    std::erase_if(_routines, [](const std::shared_ptr<RoutineState>& state) { return state->done; });
}

void RoutineScheduler::ResumeFrame() {
    Resume(false);
}

void RoutineScheduler::ResumeFixed() {
    Resume(true);
}

}  // namespace engine
