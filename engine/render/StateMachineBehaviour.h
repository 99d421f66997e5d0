#pragma once
// Behaviour attached to a state of an animator controller: a record authored with the
// controller's content (referenced by resource name) and told when an animator enters
// or leaves that state. One instance serves every animator using the controller, so it
// keeps no per-animator state.

#include "engine/core/Record.h"

namespace engine {

class Animator;
struct AnimatorState;

class StateMachineBehaviour : public Record {
public:
    virtual void OnStateEnter(Animator& animator, const AnimatorState& state) { (void)animator, (void)state; }
    virtual void OnStateExit(Animator& animator, const AnimatorState& state) { (void)animator, (void)state; }
};

}  // namespace engine
