#pragma once
// What the player's and the enemy's pilot animations share (CharacterAnimation,
// EnemyAnimation): both listen to the game's events and, a second after the moment each
// waits for, throw the pilot's arms up on the skin's animator.

#include "engine/render/Animator.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class PilotAnimation : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    enum class CharUpperBodyAnimation { None = 0, SittingVictory = 1 };
    static constexpr float POSE_DELAY = 1.0f;

    void Awake() override;
    void OnDestroy() override;

    // Sets the animator's "SittingVictory" bool; nothing without an animator.
    void SetUpperBodyAnimation(CharUpperBodyAnimation animation);
    engine::Animator* CurrentAnimator() const { return _animator.Get(); }

protected:
    void TakeAnimatorFromChildren();
    void PoseAfterDelay();  // SittingVictory, POSE_DELAY from now

private:
    engine::Handle<engine::Animator> _animator;
};

}  // namespace game
