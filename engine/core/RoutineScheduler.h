#pragma once
// Runs the routines of one engine: starts them, resumes them when their wait is over and
// stops them with their owners. Internal to the engine; game code uses Component's
// StartCoroutine and StopCoroutine.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
struct TimeState;

struct RoutineState {
    Routine::CoroutineHandle coroutine;
    ObjectId owner;
    RoutineWait wait;
    bool running = false;
    bool stopRequested = false;
    bool done = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : _time(time) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    std::shared_ptr<RoutineState> StartInner(ObjectId owner, Routine routine);  // for nested awaits
    void Stop(const RoutineHandle& routine);
    void StopAll(ObjectId owner);

    void ResumeFrame();  // after Update
    void ResumeFixed();  // after each physics step
    size_t Count() const { return _routines.size(); }

    void Suspend(RoutineState& state, RoutineWait wait);  // called by awaiters

private:
    void Run(RoutineState& state);
    void Finish(RoutineState& state);
    bool IsReady(const RoutineState& state, bool fixedPass) const;
    void Resume(bool fixedPass);

    const TimeState& _time;
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

}  // namespace engine
