#pragma once
// Plays the game's sound effects. The sound switch of the settings mutes them: with
// SoundsEnabled off nothing is played.
// The component form sits on the UI root and turns game events and button presses into
// sounds (a pilot hit, a coin picked up, a click).

#include "engine/core/GameObject.h"
#include "game/audio/GameSound.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class GameSounds final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(GameSounds)

    static void Play(GameSound sound);  // dropped when muted or without a device

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override;
};

}  // namespace game
