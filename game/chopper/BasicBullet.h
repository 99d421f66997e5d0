#pragma once
// A bullet: flies on its own momentum with a damage area of its owner's side, and ends when
// its lifetime runs out or, 2 s after it explodes, when it strikes a chip of the other side.
// GatlingBullet is the same bullet under its own name; the templates differ.

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "game/chopper/DamageArea.h"
#include "game/chopper/IChopperGunBullet.h"

namespace game {

class BasicBullet : public engine::Component, public IChopperGunBullet {
public:
    CHOPPER_COMPONENT(BasicBullet)
    static constexpr float EXPLODED_SECONDS = 2.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    ChopperOwner Owner() const override { return _owner; }
    void SetOwner(ChopperOwner owner) override { _owner = owner; }
    void Fire(const engine::Vector3& direction, float thrust, float lifetime) override;
    void DestroyBullet();
    bool HasExploded() const { return _exploded; }
    DamageArea* GetDamageArea() const { return _damageArea.Get(); }

private:
    engine::Routine Explode();

    engine::Handle<engine::GameObject> _playerBulletModel;
    engine::Handle<engine::GameObject> _enemyBulletModel;
    engine::Handle<engine::Rigidbody> _rb;
    engine::Handle<engine::TrailRenderer> _trail;
    engine::Handle<DamageArea> _damageArea;
    ChopperOwner _owner = ChopperOwner::Player;
    bool _exploded = false;
};

class GatlingBullet final : public BasicBullet {
public:
    CHOPPER_COMPONENT(GatlingBullet)
};

}  // namespace game
