#pragma once
// The enemy pilot's pose when the player dies: one second later it throws up its arms.
// Only enemies whose object is shown then take part; hidden ones cannot start the delay.

#include "game/characters/PilotAnimation.h"

namespace game {

class EnemyAnimation final : public PilotAnimation {
public:
    CHOPPER_COMPONENT(EnemyAnimation)
    void Start() override;  // takes the first animator among its children
    void OnTriggerEvent(GameEventType eventType) override;
};

}  // namespace game
