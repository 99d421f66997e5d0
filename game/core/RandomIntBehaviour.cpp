/*
 * Draws a fresh variant at each state entry; with a count of 3 that is 0, 1 or 2.
 */
#include "game/core/RandomIntBehaviour.h"

#include "engine/core/Random.h"

namespace game {

void RandomIntBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) {
    (void)state;
    animator.SetInteger(_paramName, engine::Random::Range(0, _animCount));
}

}  // namespace game
