/*
 * Runs a gun's fire loop as one coroutine, held in a single handle: both start calls stop the
 * previous routine before launching their own, so two loops never overlap. Each cycle asks the
 * concrete gun for its shot count and, shot by shot, for a muzzle, then gives the spawned bullet
 * its owner before firing it.
 */
#include "game/chopper/ChopperGun.h"

#include "engine/core/Random.h"
#include "game/audio/GameSounds.h"
#include "game/chopper/DamageArea.h"
#include "game/chopper/IChopperGunBullet.h"
#include "game/core/InGameEvents.h"

namespace game {

void ChopperGun::VisitFields(engine::FieldVisitor& v) {
    ChopperWeapon::VisitFields(v);
    Field(v, "_fireInterval", _fireInterval, {0.01, 3600});
    Field(v, "_bulletThrust", _bulletThrust, {0, 100000});
    Field(v, "_bulletTemplate", _bulletTemplate);
}

void ChopperGun::Awake() {
    InGameEvents::Subscribe(this);
    ChopperWeapon::Awake();
}

void ChopperGun::OnDestroy() {
    InGameEvents::Dispose(this);
}

void ChopperGun::StartAction() {
    StopAction();
    _fireRoutine = StartCoroutine(FireWithInterval(false));
    // Clears the outline and the placement marker that editing may have left on.
    SetHighlight(false);
}

void ChopperGun::StartPreviewAction() {
    StopAction();
    _fireRoutine = StartCoroutine(FireWithInterval(true));
}

void ChopperGun::StopAction() {
    StopCoroutine(_fireRoutine);
    _fireRoutine = {};
}

// The shots of a cycle are fired inline, not in an inner routine: stopping the outer one
// must stop every shot still to come.
engine::Routine ChopperGun::FireWithInterval(bool isPreview) {
    // Drawn once per start, so guns started together keep a random offset from one another.
    if (!isPreview) co_await engine::Wait(engine::Random::Range(FIRST_SHOT_MIN, FIRST_SHOT_MAX));
    while (true) {
        const int shots = ShotsPerCycle();
        for (int shot = 0; shot < shots; ++shot) {
            FireOne(isPreview);
            // The gap follows the last shot too: three shots with a 1 s interval repeat every 1.3
            // s.
            if (shots > 1) co_await engine::Wait(SHOT_SPACING);
        }
        co_await engine::Wait(_fireInterval);
    }
}

void ChopperGun::FireOne(bool isPreview) {
    if (!_bulletTemplate) return;
    const Muzzle muzzle = PickMuzzle();
    engine::GameObject* bullet =
        engine::Instantiate(*_bulletTemplate, muzzle.position, engine::QUATERNION_IDENTITY);
    auto* shot = bullet->GetComponent<IChopperGunBullet>();
    if (shot == nullptr) return;
    // Without this the area would report the name of its topmost object as the weapon.
    if (auto* area = bullet->GetComponentInChildren<DamageArea>())
        area->SetWeaponName(std::string(AttachmentTypeName(AttachmentType())));
    shot->SetOwner(Owner());
    shot->Fire(muzzle.direction, _bulletThrust, isPreview ? PreviewLifetime() : ACTION_LIFETIME);
    if (!isPreview) GameSounds::Play(GameSound::GunShot);
}

}  // namespace game
