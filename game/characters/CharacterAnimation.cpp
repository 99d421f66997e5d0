/*
 * Maps game events onto two inherited helpers: a loaded skin refreshes the animator, and the
 * finish or a death starts the delayed pose.
 */
#include "game/characters/CharacterAnimation.h"

namespace game {

void CharacterAnimation::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::PlayerReachLevelFinishPos:
        case GameEventType::PlayerDeath:
            PoseAfterDelay();
            break;
        case GameEventType::CharSkinLoaded:
            TakeAnimatorFromChildren();
            break;
        default:
            break;
    }
}

}  // namespace game
