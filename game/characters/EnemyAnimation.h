#pragma once
// The enemy pilot's pose when the player dies: one second later it throws up its arms.
// Only enemies whose object is shown then take part; hidden ones cannot start the delay.

#include "engine/render/Animator.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class EnemyAnimation final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(EnemyAnimation)
    enum class CharUpperBodyAnimation { None = 0, SittingVictory = 1 };
    static constexpr float POSE_DELAY = 1.0f;

    void Awake() override;
    void Start() override;  // takes the first animator among its children
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override;

    // Sets the animator's "SittingVictory" bool; nothing without an animator.
    void SetUpperBodyAnimation(CharUpperBodyAnimation animation);
    engine::Animator* CurrentAnimator() const { return _animator.Get(); }

private:
    engine::Handle<engine::Animator> _animator;
};

}  // namespace game
