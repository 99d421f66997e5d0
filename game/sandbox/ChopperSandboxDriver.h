#pragma once
// Drives the chopper sandbox scene: arms a player and an enemy chopper hanging from
// kinematic carriers, brings the carriers together slowly and, once they meet, lowers them
// towards the water so that every fight ends with a death. The run quits a few seconds of
// game time after the first pilot dies, leaving the fight's record in FightReport.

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
    void Report(ChopperOwner winner);
    void Watch(const Chopper* chopper, float& maxTilt, float& maxOffPlane) const;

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
    double _startTime = 0.0;
    float _playerTilt = 0.0f;
    float _playerOffPlane = 0.0f;
    float _enemyTilt = 0.0f;
    float _enemyOffPlane = 0.0f;
};

}  // namespace game
