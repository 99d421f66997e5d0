#pragma once
// The player pilot's end-of-level pose: one second after reaching the finish, or after
// dying, the pilot throws up its arms. The animator is the active skin's, taken afresh
// whenever the character's skin is loaded.

#include "engine/render/Animator.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class CharacterAnimation final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(CharacterAnimation)
    enum class CharUpperBodyAnimation { None = 0, SittingVictory = 1 };
    static constexpr float POSE_DELAY = 1.0f;

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override;

    // Sets the animator's "SittingVictory" bool; nothing without an animator.
    void SetUpperBodyAnimation(CharUpperBodyAnimation animation);
    engine::Animator* CurrentAnimator() const { return _animator.Get(); }

private:
    engine::Handle<engine::Animator> _animator;
};

}  // namespace game
