/*
 * Moves two carriers by writing their positions in each physics step and turns the first death
 * event into a fight record and a delayed quit. Start clears the combat log, stamps the start time
 * and arms the choppers; FixedUpdate then moves the carriers until OnTriggerEvent sets _deathSeen,
 * which also ends the tilt watch. The gap, the base heights and the current bob height carry over
 * between steps, while the bob itself is worked out afresh from the elapsed time.
 */
#include "game/sandbox/ChopperSandboxDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/ComponentExtensions.h"
#include "game/core/InGameEvents.h"
#include "game/sandbox/FightReport.h"

namespace game {

void ChopperSandboxDriver::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_playerChopper", _playerChopper);
    Field(v, "_enemyChopper", _enemyChopper);
    Field(v, "_playerCarrier", _playerCarrier);
    Field(v, "_enemyCarrier", _enemyCarrier);
    Field(v, "_closingSpeed", _closingSpeed);
    Field(v, "_meetGap", _meetGap);
    Field(v, "_sinkSpeed", _sinkSpeed);
    Field(v, "_floorHeight", _floorHeight);
    Field(v, "_quitDelay", _quitDelay);
    Field(v, "_bobHeight", _bobHeight);
    Field(v, "_closeBobHeight", _closeBobHeight);
    Field(v, "_bobPeriod", _bobPeriod);
    Field(v, "_sinkAfter", _sinkAfter);
}

void ChopperSandboxDriver::Awake() {
    InGameEvents::Subscribe(this);
}

void ChopperSandboxDriver::OnDestroy() {
    InGameEvents::Dispose(this);
}

void ChopperSandboxDriver::Start() {
    CombatLog::Reset();
    _startTime = engine::Time::GameTime();
    // Each side bobs on its own rhythm, drawn from the run's seed.
    for (Bob* bob : {&_playerBob, &_enemyBob}) {
        // With the default 4 seconds a side gets a period from 2.8 to 5.2. The draws run player
        // period, player phase, enemy period, enemy phase; changing that order changes the fight a
        // seed gives.
        bob->period = _bobPeriod * engine::Random::Range(0.7f, 1.3f);
        bob->phase = engine::Random::Range(0.0f, 6.2831853f);
    }
    _bobNow = _bobHeight;
    // The heights set in the scene become the centres of the bobs; sinking later lowers these
    // centres, not the bobbing positions.
    if (_playerCarrier) _playerBob.baseHeight = _playerCarrier->Position().y;
    if (_enemyCarrier) _enemyBob.baseHeight = _enemyCarrier->Position().y;
    if (_playerChopper) Arm(*_playerChopper, ChopperOwner::Player, 0);
    if (_enemyChopper) Arm(*_enemyChopper, ChopperOwner::Enemy, 1);
}

// As the combatants do it: side, looks, then joints and fire.
void ChopperSandboxDriver::Arm(Chopper& chopper, ChopperOwner owner, int charSkin) {
    chopper.SetOwner(owner);
    chopper.SetCharSkin(charSkin);
    chopper.SetBodySkin(0);
    chopper.SetCockpitSkin(0);
    chopper.ActivateBodies();
    chopper.StartAllWeaponAction();
    if (chopper.Cockpit() != nullptr) chopper.Cockpit()->SetInvincible(false);
}

void ChopperSandboxDriver::FixedUpdate() {
    if (!_playerCarrier || !_enemyCarrier || _deathSeen) return;
    FightReport::Watch(_playerChopper.Get(), _playerTilt, _playerOffPlane);
    FightReport::Watch(_enemyChopper.Get(), _enemyTilt, _enemyOffPlane);
    const float step = engine::Time::DeltaTime();
    const float elapsed = static_cast<float>(engine::Time::GameTime() - _startTime);
    engine::Vector3 player = _playerCarrier->Position();
    engine::Vector3 enemy = _enemyCarrier->Position();
    // Both carriers move, so the gap shrinks at twice _closingSpeed: with the defaults, 9 units
    // become 3 in 10 seconds.
    if (std::abs(enemy.x - player.x) > _meetGap) {
        const float direction = enemy.x > player.x ? 1.0f : -1.0f;
        player.x += direction * _closingSpeed * step;
        enemy.x -= direction * _closingSpeed * step;
    } else {
        // Met: they swoop up and down past each other.
        _bobNow = std::min(_closeBobHeight, _bobNow + BOB_GROWTH * step);
    }
    for (Bob* bob : {&_playerBob, &_enemyBob}) {
        // Only the centre of the bob stops at the floor: with a floor of -2 and a bob height of 1
        // the carrier still dips to -3.
        if (elapsed > _sinkAfter)
            bob->baseHeight = std::max(_floorHeight, bob->baseHeight - _sinkSpeed * step);
    }
    player.y = _playerBob.HeightAt(elapsed, _bobNow);
    enemy.y = _enemyBob.HeightAt(elapsed, _bobNow);
    _playerCarrier->SetPosition(player);
    _enemyCarrier->SetPosition(enemy);
}

// Swings between baseHeight - height and baseHeight + height once per period, which must not be
// zero. With period 4 and phase 0 the top comes at 1 second and the bottom at 3.
float ChopperSandboxDriver::Bob::HeightAt(float seconds, float height) const {
    return baseHeight + height * std::sin(6.2831853f * seconds / period + phase);
}

void ChopperSandboxDriver::OnTriggerEvent(GameEventType eventType) {
    if (eventType != GameEventType::PlayerDeath && eventType != GameEventType::EnemyDeath) return;
    if (_deathSeen) return;
    // Set before the work below, so a second death adds no other record and queues no second quit.
    _deathSeen = true;
    Report(eventType == GameEventType::PlayerDeath ? ChopperOwner::Enemy : ChopperOwner::Player);
    // One death ends the fight, as a phase does: the survivor can no longer be killed.
    for (Chopper* chopper : {_playerChopper.Get(), _enemyChopper.Get()}) {
        if (chopper == nullptr) continue;
        if (chopper->Cockpit() != nullptr && !chopper->Cockpit()->IsHit())
            chopper->Cockpit()->SetInvincible(true);
        chopper->StopAllWeaponAction();
    }
    ComponentExtensions::ExecWithDelay(*this, _quitDelay, [] { engine::Application::Quit(); });
}

void ChopperSandboxDriver::Report(ChopperOwner winner) {
    FightRecord record;
    // The enum's value serves as the index into its table of names.
    record.winner = std::string(engine::EnumNames<ChopperOwner>::Get()[static_cast<size_t>(winner)]);
    record.seconds = engine::Time::GameTime() - _startTime;
    record.player = FightReport::SideOf(_playerChopper.Get(), AttackerType::Player);
    record.enemy = FightReport::SideOf(_enemyChopper.Get(), AttackerType::Enemy);
    // SideOf leaves the two maxima at zero, so the values that Watch gathered during the fight are
    // copied in here.
    record.player.maxTilt = _playerTilt;
    record.player.maxOffPlane = _playerOffPlane;
    record.enemy.maxTilt = _enemyTilt;
    record.enemy.maxOffPlane = _enemyOffPlane;
    record.hazards = CombatLog::Of(AttackerType::Neutral);
    record.killingWeapon = CombatLog::KillingWeapon();
    FightReport::Add(std::move(record));
}

}  // namespace game
