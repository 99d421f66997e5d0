/*
 * Takes the animator once at the start and poses the pilot on PlayerDeath.
 */
#include "game/characters/EnemyAnimation.h"

namespace game {

void EnemyAnimation::Start() {
    TakeAnimatorFromChildren();
}

void EnemyAnimation::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::PlayerDeath) PoseAfterDelay();
}

}  // namespace game
