#pragma once
// Drives the chopper sandbox scene: arms a player and an enemy chopper hanging from
// kinematic carriers, brings the carriers together slowly and, once they meet, lowers them
// towards the water so that every fight ends with a death. The run quits a few seconds of
// game time after the first pilot dies.

#include "engine/core/GameObject.h"
#include "game/chopper/Chopper.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class ChopperSandboxDriver final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(ChopperSandboxDriver)
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override;

    bool HasDeath() const { return _deathSeen; }

private:
    void Arm(Chopper& chopper, ChopperOwner owner, int charSkin);

    engine::Handle<Chopper> _playerChopper;
    engine::Handle<Chopper> _enemyChopper;
    engine::Handle<engine::Transform> _playerCarrier;
    engine::Handle<engine::Transform> _enemyCarrier;
    float _closingSpeed = 0.3f;  // units per second, each carrier
    float _meetGap = 3.0f;       // carrier distance at which closing gives way to sinking
    float _sinkSpeed = 0.3f;
    float _floorHeight = -2.0f;  // the carriers stop sinking here
    float _quitDelay = 3.0f;     // game seconds after the first death
    bool _deathSeen = false;
};

}  // namespace game
