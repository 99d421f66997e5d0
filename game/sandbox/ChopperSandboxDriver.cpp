#include "game/sandbox/ChopperSandboxDriver.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/core/ComponentExtensions.h"
#include "game/core/InGameEvents.h"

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
}

void ChopperSandboxDriver::Awake() {
    InGameEvents::Subscribe(this);
}

void ChopperSandboxDriver::OnDestroy() {
    InGameEvents::Dispose(this);
}

void ChopperSandboxDriver::Start() {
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
    const float step = engine::Time::DeltaTime();
    engine::Vector3 player = _playerCarrier->Position();
    engine::Vector3 enemy = _enemyCarrier->Position();
    if (std::abs(enemy.x - player.x) > _meetGap) {
        const float direction = enemy.x > player.x ? 1.0f : -1.0f;
        player.x += direction * _closingSpeed * step;
        enemy.x -= direction * _closingSpeed * step;
    } else {
        player.y = std::max(_floorHeight, player.y - _sinkSpeed * step);
        enemy.y = std::max(_floorHeight, enemy.y - _sinkSpeed * step);
    }
    _playerCarrier->SetPosition(player);
    _enemyCarrier->SetPosition(enemy);
}

void ChopperSandboxDriver::OnTriggerEvent(GameEventType eventType) {
    if (eventType != GameEventType::PlayerDeath && eventType != GameEventType::EnemyDeath) return;
    if (_deathSeen) return;
    _deathSeen = true;
    // One death ends the fight, as a phase does: the survivor can no longer be killed.
    for (Chopper* chopper : {_playerChopper.Get(), _enemyChopper.Get()}) {
        if (chopper == nullptr) continue;
        if (chopper->Cockpit() != nullptr && !chopper->Cockpit()->IsHit())
            chopper->Cockpit()->SetInvincible(true);
        chopper->StopAllWeaponAction();
    }
    ComponentExtensions::ExecWithDelay(*this, _quitDelay, [] { engine::Application::Quit(); });
}

}  // namespace game
