#include "game/characters/EnemyAnimation.h"

#include "engine/core/GameObject.h"
#include "game/core/ComponentExtensions.h"
#include "game/core/InGameEvents.h"

namespace game {

void EnemyAnimation::Awake() {
    InGameEvents::Subscribe(this);
}

void EnemyAnimation::Start() {
    _animator.Reset(GetGameObject().GetComponentInChildren<engine::Animator>());
}

void EnemyAnimation::OnDestroy() {
    InGameEvents::Dispose(this);
}

void EnemyAnimation::OnTriggerEvent(GameEventType eventType) {
    if (eventType != GameEventType::PlayerDeath) return;
    ComponentExtensions::ExecWithDelay(
        *this, POSE_DELAY, [this] { SetUpperBodyAnimation(CharUpperBodyAnimation::SittingVictory); });
}

void EnemyAnimation::SetUpperBodyAnimation(CharUpperBodyAnimation animation) {
    if (_animator) _animator->SetBool("SittingVictory", animation == CharUpperBodyAnimation::SittingVictory);
}

}  // namespace game
