/*
 * Launches a bullet, then ends it by one of two routes. SetOwner has to come before Fire, which
 * picks the model and damage side from it and starts a lifetime timer. Striking a chip of the
 * other side cancels that timer and hands over to Explode, which destroys the object after a wait.
 */
#include "game/chopper/BasicBullet.h"

#include "engine/physics/Collision.h"
#include "game/chopper/CombatLog.h"
#include "game/core/TagName.h"

namespace game {

namespace {
constexpr const char* DESTROY_BULLET = "DestroyBullet";
}

void BasicBullet::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_playerBulletModel", _playerBulletModel);
    Field(v, "_enemyBulletModel", _enemyBulletModel);
    Field(v, "_rb", _rb);
    Field(v, "_trail", _trail);
    Field(v, "_damageArea", _damageArea);
}

void BasicBullet::Fire(const engine::Vector3& direction, float thrust, float lifetime) {
    if (_playerBulletModel) _playerBulletModel->SetActive(_owner == ChopperOwner::Player);
    if (_enemyBulletModel) _enemyBulletModel->SetActive(_owner == ChopperOwner::Enemy);
    if (_damageArea) _damageArea->SetAttacker(AttackerOf(_owner));
    // VelocityChange ignores mass: thrust 20 along a unit direction adds 20 units per second
    // whatever the bullet weighs.
    if (_rb) _rb->AddForce(direction * thrust, engine::ForceMode::VelocityChange);
    Invoke(
        DESTROY_BULLET, [this] { DestroyBullet(); }, lifetime);
}

void BasicBullet::OnCollisionEnter(const engine::Collision& collision) {
    if (_exploded || collision.gameObject == nullptr) return;
    const std::string_view enemyTag =
        _owner == ChopperOwner::Player ? TagName::ENEMY_BODY : TagName::PLAYER_BODY;
    if (!collision.gameObject->CompareTag(enemyTag)) return;
    CombatLog::RecordStrike(AttackerOf(_owner), _damageArea && _damageArea->HasHurt(*collision.gameObject));
    // Without this, a lifetime ending during the explosion would destroy the bullet before its
    // wait is over.
    CancelInvoke(DESTROY_BULLET);
    StartCoroutine(Explode());
}

engine::Routine BasicBullet::Explode() {
    _exploded = true;
    if (_trail) _trail->SetEnabled(false);
    if (_damageArea) _damageArea->SetColliderEnabled(false);
    co_await engine::Wait(EXPLODED_SECONDS);
    DestroyBullet();
}

void BasicBullet::DestroyBullet() {
    engine::Destroy(&GetGameObject());
}

}  // namespace game
