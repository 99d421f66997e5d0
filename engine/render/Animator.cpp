/*
 * Runs a state machine over the tables of an AnimatorController. The setters store each parameter
 * as a float in _values, at the index the controller gives its name, and Update later tests those
 * floats against the transitions. A change asked for by Play, or by the controller's default
 * state, waits in _pending and goes ahead of the transitions. Both routes end in Enter, which runs
 * the exit callbacks, poses the transforms and runs the enter callbacks. Awake or SetController
 * has to fill _values before parameters can be read or written.
 */
#include "engine/render/Animator.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Animator::Awake() {
    ResetParameters();
}

void Animator::SetController(AnimatorController* controller) {
    _controller.Reset(controller);
    // The old index means nothing in the new controller's state list. With -1 here, the next Enter
    // calls no OnStateExit.
    _state = -1;
    ResetParameters();
}

// Replaces values written and a Play request made earlier. _pending is cleared ahead of the null
// check so that no index from a former controller survives.
void Animator::ResetParameters() {
    _values.clear();
    _pending = -1;
    const AnimatorController* controller = _controller.Get();
    if (controller == nullptr) return;
    for (const AnimatorParameter& parameter : controller->Parameters())
        _values.push_back(parameter._default);
    _pending = controller->DefaultStateIndex();
}

void Animator::Update() {
    const AnimatorController* controller = _controller.Get();
    if (controller == nullptr) return;
    if (_pending >= 0) {
        const int pending = _pending;
        // Cleared before Enter, so that a Play called from a state behaviour is kept for the next
        // update.
        _pending = -1;
        Enter(pending);
        return;
    }
    TakeTransition();
}

// Needs a controller and a valid state index. During OnStateExit the old state is still current;
// during OnStateEnter the new one is, with its pose applied. Playing the current state runs both
// on it.
void Animator::Enter(int state) {
    const AnimatorController& controller = *_controller;
    if (_state >= 0) {
        const AnimatorState& leaving = controller.States()[static_cast<size_t>(_state)];
        for (const Handle<StateMachineBehaviour>& behaviour : leaving._behaviours) {
            if (behaviour) behaviour->OnStateExit(*this, leaving);
        }
    }
    _state = state;
    const AnimatorState& entered = controller.States()[static_cast<size_t>(state)];
    for (const AnimatorPoseKey& key : entered._pose) {
        Transform* target = key._path.empty() ? &GetTransform() : GetTransform().Find(key._path);
        // A missing target costs just its own key: the other keys still apply and the state is
        // entered.
        if (target == nullptr) {
            Log::Warning("Animator on '" + GetGameObject().Name() + "': state " + entered._name + " poses '" +
                         key._path + "', which is not below it");
            continue;
        }
        // A key that sets a position but no rotation still turns its target to 0, 0, 0.
        target->SetLocalEulerAngles(key._rotation);
        if (key._setPosition) target->SetLocalPosition(key._position);
    }
    for (const Handle<StateMachineBehaviour>& behaviour : entered._behaviours) {
        if (behaviour) behaviour->OnStateEnter(*this, entered);
    }
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const int index = _controller->ParameterIndex(condition._parameter);
    // An unknown parameter counts as 0, so IfNot would hold for it.
    const float value = index >= 0 ? _values[static_cast<size_t>(index)] : 0.0f;
    switch (condition._mode) {
        case AnimatorConditionMode::If:
            return value != 0.0f;
        case AnimatorConditionMode::IfNot:
            return value == 0.0f;
        case AnimatorConditionMode::Greater:
            return value > condition._threshold;
        case AnimatorConditionMode::Less:
            return value < condition._threshold;
        case AnimatorConditionMode::Equals:
            // With a threshold of 2, a value of 2.00005 counts as equal and 2.001 does not.
            // NotEqual uses the same tolerance, so the two stay opposites.
            return std::abs(value - condition._threshold) < 1e-4f;
        case AnimatorConditionMode::NotEqual:
            return std::abs(value - condition._threshold) >= 1e-4f;
    }
    return false;
}

void Animator::TakeTransition() {
    const AnimatorController& controller = *_controller;
    for (const AnimatorTransition& transition : controller.Transitions()) {
        const int to = controller.StateIndex(transition._to);
        // With an empty _from, the transition is skipped when its target is already current. With
        // a named _from, it is skipped unless that state is current, so a transition from "Idle"
        // to "Idle" does re-enter it.
        if (transition._from.empty() ? to == _state : controller.StateIndex(transition._from) != _state)
            continue;
        bool holds = true;
        // A transition without conditions holds at once.
        for (const AnimatorCondition& condition : transition._conditions)
            holds = holds && Holds(condition);
        if (!holds) continue;
        // The triggers a transition used are spent.
        for (const AnimatorCondition& condition : transition._conditions) {
            // OnLoaded refuses conditions on unknown parameters, so the index is used unchecked.
            // Resetting before Enter preserves a trigger that a behaviour sets during the change.
            const int index = controller.ParameterIndex(condition._parameter);
            if (controller.Parameters()[static_cast<size_t>(index)]._type == AnimatorParameterType::Trigger)
                _values[static_cast<size_t>(index)] = 0.0f;
        }
        Enter(to);
        return;
    }
}

int Animator::Find(std::string_view name) const {
    const AnimatorController* controller = _controller.Get();
    const int index = controller != nullptr ? controller->ParameterIndex(name) : -1;
    // _values can be shorter than the controller's parameter list while ResetParameters has not
    // yet run for it.
    if (index < 0 || static_cast<size_t>(index) >= _values.size()) {
        Log::Warning("Animator on '" + GetGameObject().Name() + "': no parameter '" + std::string(name) +
                     "'");
        return -1;
    }
    return index;
}

void Animator::Write(std::string_view name, float value) {
    if (const int index = Find(name); index >= 0) _values[static_cast<size_t>(index)] = value;
}

float Animator::Read(std::string_view name) const {
    const int index = Find(name);
    return index >= 0 ? _values[static_cast<size_t>(index)] : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    Write(name, value);
}
float Animator::GetFloat(std::string_view name) const {
    return Read(name);
}
void Animator::SetInteger(std::string_view name, int value) {
    Write(name, static_cast<float>(value));
}
int Animator::GetInteger(std::string_view name) const {
    // Rounds to the nearest integer, halves away from zero: 2.6 reads as 3 and -2.5 as -3.
    return static_cast<int>(std::lround(Read(name)));
}
void Animator::SetBool(std::string_view name, bool value) {
    Write(name, value ? 1.0f : 0.0f);
}
bool Animator::GetBool(std::string_view name) const {
    return Read(name) != 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
    Write(name, 1.0f);
}
void Animator::ResetTrigger(std::string_view name) {
    Write(name, 0.0f);
}

// Asks the controller rather than _values, so it logs nothing and can be true before the values
// are filled.
bool Animator::HasParameter(std::string_view name) const {
    const AnimatorController* controller = _controller.Get();
    return controller != nullptr && controller->ParameterIndex(name) >= 0;
}

// The last request before an update wins, also over a waiting default state. An unknown name
// leaves the earlier request in place.
void Animator::Play(std::string_view state) {
    const AnimatorController* controller = _controller.Get();
    const int index = controller != nullptr ? controller->StateIndex(state) : -1;
    if (index < 0) {
        Log::Warning("Animator on '" + GetGameObject().Name() + "': no state '" + std::string(state) + "'");
        return;
    }
    _pending = index;
}

// The view points into the controller's own string, so it must not outlive that state.
std::string_view Animator::CurrentStateName() const {
    const AnimatorController* controller = _controller.Get();
    if (controller == nullptr || _state < 0) return {};
    return controller->States()[static_cast<size_t>(_state)]._name;
}

}  // namespace engine
