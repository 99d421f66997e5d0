#pragma once
// The player pilot's end-of-level pose: one second after reaching the finish, or after
// dying, the pilot throws up its arms. The animator is the active skin's, taken afresh
// whenever the character's skin is loaded.

#include "game/characters/PilotAnimation.h"

namespace game {

class CharacterAnimation final : public PilotAnimation {
public:
    CHOPPER_COMPONENT(CharacterAnimation)
    void OnTriggerEvent(GameEventType eventType) override;
};

}  // namespace game
