#pragma once
// One structural block of a chopper: a rigid body with one sphere collider. Hostile damage
// areas wear it down; at zero health it unhooks itself from its neighbours and drops.

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/chopper/ChopperOwner.h"
#include "game/chopper/IConnectableObject.h"

namespace game {

class ChopperBodyChip final : public engine::Component, public IConnectableObject {
public:
    CHOPPER_COMPONENT(ChopperBodyChip)
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static float FullHealth();  // the settings' BodyChipHealth

    ChopperOwner Owner() const { return _owner; }
    void SetOwner(ChopperOwner owner) { _owner = owner; }
    float CurrentHealth() const { return _currentHealth; }
    bool IsInvincible() const { return _isInvincible; }
    void SetInvincible(bool isInvincible) { _isInvincible = isInvincible; }

    void ApplyDamage(float damage);  // ignored while invincible; destroys the block at zero
    void DestroyChip();              // unhooks from the neighbours and falls
    void SetSkin(int index);         // skin 0 picks the team-coloured model and its own material
    void ConnectNearObjects();       // hinges this block to every chip, cockpit and weapon it touches
    engine::HingeJoint* CreateJoint(engine::Rigidbody& targetRb);
    void SetKinematic(bool isKinematic);
    void RemoveAllJoints();  // destroys its joints; the list keeps the dead entries

    engine::Rigidbody* Rb() const { return _rb.Get(); }
    engine::SphereCollider* GetCollider() const { return _collider.Get(); }
    engine::MeshRenderer* BodyMesh() const { return _bodyMesh.Get(); }

    const JointList& ConnectedJoints() const override { return _connectedJoints; }
    void SetConnectedJoints(JointList joints) override { _connectedJoints = std::move(joints); }
    void RemoveJoint(const engine::HingeJoint* joint) override { RemoveFirstJoint(_connectedJoints, joint); }

private:
    void Tint();

    engine::Handle<engine::Transform> _skins;
    engine::Handle<engine::SphereCollider> _collider;
    engine::Handle<engine::Rigidbody> _rb;
    engine::Handle<engine::ParticleSystem> _hitEffect;
    engine::Handle<engine::ParticleSystem> _destroyEffect;
    ChopperOwner _owner = ChopperOwner::Player;
    JointList _connectedJoints;
    float _currentHealth = 0.0f;
    engine::Handle<engine::MeshRenderer> _bodyMesh;  // empty until SetSkin(0)
    engine::Color _defaultBodyColor{1.0f};
    bool _isInvincible = false;
};

}  // namespace game
