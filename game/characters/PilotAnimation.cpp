/*
 * Finds the skin's animator and sets its victory pose, at once or after a delay; derived classes
 * decide when.
 */
#include "game/characters/PilotAnimation.h"

#include "engine/core/GameObject.h"
#include "game/core/ComponentExtensions.h"
#include "game/core/InGameEvents.h"

namespace game {

void PilotAnimation::Awake() {
    InGameEvents::Subscribe(this);
}

void PilotAnimation::OnDestroy() {
    InGameEvents::Dispose(this);
}

void PilotAnimation::SetUpperBodyAnimation(CharUpperBodyAnimation animation) {
    if (_animator) _animator->SetBool("SittingVictory", animation == CharUpperBodyAnimation::SittingVictory);
}

// Call this once the skin exists: until an animator is found, the pose calls do nothing.
void PilotAnimation::TakeAnimatorFromChildren() {
    _animator.Reset(GetGameObject().GetComponentInChildren<engine::Animator>());
}

void PilotAnimation::PoseAfterDelay() {
    ComponentExtensions::ExecWithDelay(
        *this, POSE_DELAY, [this] { SetUpperBodyAnimation(CharUpperBodyAnimation::SittingVictory); });
}

}  // namespace game
