#pragma once
// Drives the designers' duel scene with the real combatants: once the player's chopper
// exists it starts the fight as a phase start does (the player's blocks become physical,
// the enemy is built, armed and set moving, PhaseStarted), and ends it at the first death
// as a phase end does. The player is steered by the --input-script when one is given,
// otherwise by a virtual finger that chases the enemy and keeps above the water, the way
// a player fights: it takes turns at standing off (the guns that face the enemy), closing
// in (the saws) and passing over the enemy (the guns that fire up and down). The run
// quits a few seconds of game time after the death, with a line in the log saying who
// won, when, and how the enemy moved, and the fight's record in FightReport.

#include "engine/core/GameObject.h"
#include "game/characters/CharacterCore.h"
#include "game/characters/EnemyCore.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class DuelSandboxDriver final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(DuelSandboxDriver)
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;  // watches how the choppers hold up, for the report
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override;

    bool HasDeath() const { return _deathSeen; }
    bool IsFighting() const { return _fighting; }
    bool IsSteeredByScript() const { return _steeredByScript; }

    enum class Tactic { StandOff, Close, PassOver };

private:
    engine::Routine BeginFight();
    Tactic TacticAt(float elapsed) const;
    void Steer();
    void Release();
    void Report(ChopperOwner winner);

    engine::Handle<CharacterCore> _player;
    engine::Handle<EnemyCore> _enemy;
    bool _enemyIsBoss = true;     // a boss arms four of its mounts, a normal enemy two
    float _chaseDistance = 7.0f;  // how far left of the enemy the player stands off, guns facing it
    float _closestChase = 4.0f;   // ... and how close it comes to bring its saws in
    float _overHeight = 3.8f;     // how high above the enemy it passes over
    float _overLead = -0.5f;      // where along the enemy it hovers while passing over
    float _tacticSeconds = 5.0f;  // how long a turn of standing off or closing in lasts
    float _passSeconds = 3.0f;    // ... and of passing over
    float _minAltitude = 3.0f;    // the water's surface is at 0
    float _maxAltitude = 12.0f;
    float _gain = 0.6f;       // share of full thrust per unit away from where it wants to be
    float _damping = 0.25f;   // ... taken off per unit per second of speed
    float _quitDelay = 3.0f;  // game seconds after the death

    bool _fighting = false;
    bool _deathSeen = false;
    bool _steeredByScript = false;
    bool _fingerDown = false;
    float _fightStart = 0.0f;
    int _firstTactic = 0;  // drawn at the start, so each seed fights its own rhythm
    float _playerTilt = 0.0f;
    float _playerOffPlane = 0.0f;
    float _enemyTilt = 0.0f;
    float _enemyOffPlane = 0.0f;
};

}  // namespace game
