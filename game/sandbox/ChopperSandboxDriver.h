#pragma once
// Drives the chopper sandbox scene: arms a player and an enemy chopper hanging from
// kinematic carriers and brings the carriers together slowly, each bobbing up and down on
// a rhythm of its own (drawn from the run's seed) so every weapon finds something to hit.
// After `_sinkAfter` seconds both sink towards the water, so that every fight ends with a
// death. The run quits a few seconds of game time after the first pilot dies, leaving the
// fight's record in FightReport.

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

    struct Bob {
        float baseHeight = 0.0f;
        float period = 1.0f;
        float phase = 0.0f;
        float HeightAt(float seconds, float height) const;
    };

    engine::Handle<Chopper> _playerChopper;
    engine::Handle<Chopper> _enemyChopper;
    engine::Handle<engine::Transform> _playerCarrier;
    engine::Handle<engine::Transform> _enemyCarrier;
    float _closingSpeed = 0.3f;  // units per second, each carrier
    float _meetGap = 3.0f;       // carrier distance at which they stop closing in
    float _sinkSpeed = 0.3f;
    float _floorHeight = -2.0f;    // the carriers stop sinking here
    float _quitDelay = 3.0f;       // game seconds after the first death
    float _bobHeight = 0.0f;       // how far each carrier bobs above and below its course
    float _closeBobHeight = 0.0f;  // the same once they have met (it grows to it)
    float _bobPeriod = 4.0f;       // seconds of a bob, give or take 30% per side
    float _sinkAfter = 0.0f;       // game seconds of fight before the carriers start to sink
    bool _deathSeen = false;
    double _startTime = 0.0;
    float _playerTilt = 0.0f;
    float _playerOffPlane = 0.0f;
    float _enemyTilt = 0.0f;
    float _enemyOffPlane = 0.0f;
    static constexpr float BOB_GROWTH = 0.25f;  // units per second
    float _bobNow = 0.0f;
    Bob _playerBob;
    Bob _enemyBob;
};

}  // namespace game
