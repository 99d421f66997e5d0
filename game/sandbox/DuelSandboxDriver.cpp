/*
 * Starts a duel from a coroutine, steers the player through queued mouse input and closes the
 * fight at the first death. BeginFight sets _fighting once both combatants are there; from then on
 * Update steers, unless an input script does, and FixedUpdate gathers the tilt records. Steer asks
 * TacticAt for the current turn, makes a goal point of it and drags the finger towards that point.
 * OnTriggerEvent clears _fighting, adds the record, lifts the finger and queues the quit.
 */
#include "game/sandbox/DuelSandboxDriver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentExtensions.h"
#include "game/core/InGameEvents.h"
#include "game/flow/GameManager.h"
#include "game/input/InputManager.h"
#include "game/sandbox/FightReport.h"

namespace game {

namespace {

engine::InputSystem* Input() {
    return engine::Engine::Instance().GetSystem<engine::InputSystem>();
}

// Passing over the enemy is the bold move: it comes once in a round, and only after two
// other turns.
using Tactic = DuelSandboxDriver::Tactic;
// With the default times a full round takes 5 + 5 + 5 + 5 + 3 = 23 seconds.
constexpr Tactic ROUND[] = {Tactic::StandOff, Tactic::Close, Tactic::StandOff, Tactic::Close,
                            Tactic::PassOver};
constexpr int ROUND_LENGTH = static_cast<int>(std::size(ROUND));

// Press, drag and release share this point, so the drag's offset from it is the steering
// direction.
engine::Vector2 FingerBase() {
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f};
}

}  // namespace

void DuelSandboxDriver::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_player", _player);
    Field(v, "_enemy", _enemy);
    Field(v, "_enemyIsBoss", _enemyIsBoss);
    Field(v, "_chaseDistance", _chaseDistance);
    Field(v, "_closestChase", _closestChase);
    Field(v, "_overHeight", _overHeight);
    Field(v, "_overLead", _overLead);
    Field(v, "_tacticSeconds", _tacticSeconds);
    Field(v, "_passSeconds", _passSeconds);
    Field(v, "_minAltitude", _minAltitude);
    Field(v, "_maxAltitude", _maxAltitude);
    Field(v, "_gain", _gain);
    Field(v, "_damping", _damping);
    Field(v, "_quitDelay", _quitDelay);
}

void DuelSandboxDriver::Awake() {
    InGameEvents::Subscribe(this);
    const engine::InputSystem* input = Input();
    _steeredByScript = input != nullptr && input->HasScript();
}

void DuelSandboxDriver::OnDestroy() {
    InGameEvents::Dispose(this);
    GameManager::SetLevelStarted(false);
}

void DuelSandboxDriver::Start() {
    CombatLog::Reset();
    StartCoroutine(BeginFight());
}

void DuelSandboxDriver::FixedUpdate() {
    if (!_fighting) return;
    FightReport::Watch(_player ? _player->Chopper() : nullptr, _playerTilt, _playerOffPlane);
    FightReport::Watch(_enemy ? _enemy->Chopper() : nullptr, _enemyTilt, _enemyOffPlane);
}

void DuelSandboxDriver::Report(ChopperOwner winner) {
    FightRecord record;
    record.winner = std::string(engine::EnumNames<ChopperOwner>::Get()[static_cast<size_t>(winner)]);
    record.seconds = engine::Time::GameTime() - _fightStart;
    record.player = FightReport::SideOf(_player ? _player->Chopper() : nullptr, AttackerType::Player);
    record.enemy = FightReport::SideOf(_enemy ? _enemy->Chopper() : nullptr, AttackerType::Enemy);
    record.player.maxTilt = _playerTilt;
    record.player.maxOffPlane = _playerOffPlane;
    record.enemy.maxTilt = _enemyTilt;
    record.enemy.maxOffPlane = _enemyOffPlane;
    record.hazards = CombatLog::Of(AttackerType::Neutral);
    record.killingWeapon = CombatLog::KillingWeapon();
    FightReport::Add(std::move(record));
}

// The player builds its chopper before its first frame; the fight starts the frame after.
engine::Routine DuelSandboxDriver::BeginFight() {
    co_await engine::NextFrame();
    // Without both combatants and a built player chopper the routine ends with _fighting still
    // false, so nothing is steered or watched.
    if (!_player || !_enemy || _player->Chopper() == nullptr) co_return;
    GameManager::SetLevelStarted(true);
    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
    _enemy->StartSetup(_enemyIsBoss);
    _enemy->StartAction();
    // No wait lies between this and the start time below, so Update cannot see the fight running
    // with an old start time.
    _fighting = true;
    _fightStart = engine::Time::GameTime();
    _firstTactic = engine::Random::Range(0, 2);
    InGameEvents::Trigger(GameEventType::PhaseStarted);
}

void DuelSandboxDriver::Update() {
    if (_fighting && !_steeredByScript) Steer();
}

// Walks the round from _firstTactic, taking each turn's length off the elapsed time until the rest
// fits in a turn. With the default times and a first turn of 1, 12 seconds leave 7, then 2, which
// falls in turn 3: Close.
DuelSandboxDriver::Tactic DuelSandboxDriver::TacticAt(float elapsed) const {
    int turn = _firstTactic;
    for (;;) {
        const Tactic tactic = ROUND[turn % ROUND_LENGTH];
        // The floor of 0.1 makes each pass use up some time, so the loop ends even if a length is
        // set to zero or less.
        const float seconds = std::max(tactic == Tactic::PassOver ? _passSeconds : _tacticSeconds, 0.1f);
        if (elapsed < seconds) return tactic;
        elapsed -= seconds;
        ++turn;
    }
}

// A finger held at the screen's centre and dragged the way the player should go: towards
// a point beside or above the enemy, within the altitudes, slowing as it gets there.
void DuelSandboxDriver::Steer() {
    engine::InputSystem* input = Input();
    const InputManager* manager = InputManager::Instance();
    const auto* body = _player ? _player->GetGameObject().GetComponent<engine::Rigidbody>() : nullptr;
    if (input == nullptr || manager == nullptr || body == nullptr || !_enemy) return;

    const engine::Vector3 player = _player->GetTransform().Position();
    const engine::Vector3 enemy = _enemy->GetTransform().Position();
    engine::Vector2 goal{enemy.x - _chaseDistance, enemy.y};
    switch (TacticAt(engine::Time::GameTime() - _fightStart)) {
        case Tactic::StandOff:
            break;
        case Tactic::Close:
            goal.x = enemy.x - _closestChase;
            break;
        case Tactic::PassOver:
            // Climb before sliding over, so the pass does not ram the enemy's side.
            goal.y = enemy.y + _overHeight;
            // With the defaults and the enemy at height 5 the goal is 8.8, and the sideways move
            // starts once the player is above 7.8; until then the goal keeps the stand-off
            // distance.
            if (player.y > goal.y - 1.0f) goal.x = enemy.x + _overLead;
            break;
    }
    goal.y = std::clamp(goal.y, _minAltitude, _maxAltitude);
    // A pull towards the goal less a brake on speed. With the defaults, 2 units away at rest gives
    // 1.2, and the same distance approached at 2 units per second gives 1.2 - 0.5 = 0.7.
    engine::Vector2 push =
        (goal - engine::Vector2(player)) * _gain - engine::Vector2(body->Velocity()) * _damping;
    if (player.y < _minAltitude) push.y = std::max(push.y, 1.0f);  // out of the water's reach first
    // Full drag is the ceiling: a push of 1.2 counts as 1, while 0.7 drags the finger 70% of the
    // maximum distance.
    const float share = std::min(glm::length(push), 1.0f);
    const engine::Vector2 base = FingerBase();
    // The first call only presses at the centre; dragging starts with the next one.
    if (!_fingerDown) {
        input->QueueMouseButton(0, true, base);
        _fingerDown = true;
        return;
    }
    // A push of zero length has no direction, and dividing by it would give NaN.
    const engine::Vector2 direction = share > 0.0f ? push / glm::length(push) : engine::Vector2(0.0f);
    input->QueueMouseMove(base + direction * share * manager->DragMaxDistance());
}

void DuelSandboxDriver::Release() {
    // Steer is what presses the finger, so when a script steers there is nothing to lift and no
    // release is queued.
    if (!_fingerDown) return;
    if (engine::InputSystem* input = Input()) input->QueueMouseButton(0, false, FingerBase());
    _fingerDown = false;
}

void DuelSandboxDriver::OnTriggerEvent(GameEventType eventType) {
    if (eventType != GameEventType::PlayerDeath && eventType != GameEventType::EnemyDeath) return;
    if (_deathSeen) return;
    _deathSeen = true;
    // Cleared along with the finger's release below, or the next Update would press it down again.
    _fighting = false;
    Report(eventType == GameEventType::PlayerDeath ? ChopperOwner::Enemy : ChopperOwner::Player);
    Release();
    // As a phase ends: the segment stops and the survivor can no longer be killed.
    if (_enemy) _enemy->StopAction();
    for (Chopper* chopper : {_player ? _player->Chopper() : nullptr, _enemy ? _enemy->Chopper() : nullptr}) {
        if (chopper == nullptr) continue;
        // A cockpit that has already been hit is left as it is.
        if (chopper->Cockpit() != nullptr && !chopper->Cockpit()->IsHit())
            chopper->Cockpit()->SetInvincible(true);
        chopper->StopAllWeaponAction();
    }
    const EnemyMovement* movement = _enemy ? _enemy->GetGameObject().GetComponent<EnemyMovement>() : nullptr;
    engine::Log::Info(fmt::format(
        "ChopperSandbox: {} down after {:.1f} s of fighting; the enemy made {} manoeuvres",
        eventType == GameEventType::PlayerDeath ? "Player" : "Enemy", engine::Time::GameTime() - _fightStart,
        movement != nullptr ? movement->ManoeuvreCount() : 0));
    ComponentExtensions::ExecWithDelay(*this, _quitDelay, [] { engine::Application::Quit(); });
}

}  // namespace game
