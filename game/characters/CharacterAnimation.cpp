#include "game/characters/CharacterAnimation.h"

#include "engine/core/GameObject.h"
#include "game/core/ComponentExtensions.h"
#include "game/core/InGameEvents.h"

namespace game {

void CharacterAnimation::Awake() {
    InGameEvents::Subscribe(this);
}

void CharacterAnimation::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CharacterAnimation::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::PlayerReachLevelFinishPos:
        case GameEventType::PlayerDeath:
            ComponentExtensions::ExecWithDelay(
                *this, POSE_DELAY, [this] { SetUpperBodyAnimation(CharUpperBodyAnimation::SittingVictory); });
            break;
        case GameEventType::CharSkinLoaded:
            _animator.Reset(GetGameObject().GetComponentInChildren<engine::Animator>());
            break;
        default:
            break;
    }
}

void CharacterAnimation::SetUpperBodyAnimation(CharUpperBodyAnimation animation) {
    if (_animator) _animator->SetBool("SittingVictory", animation == CharUpperBodyAnimation::SittingVictory);
}

}  // namespace game
