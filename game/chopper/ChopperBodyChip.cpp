/*
 * Turns trigger contacts into block damage and keeps the web of hinges between blocks.
 * OnTriggerEnter filters the contact and passes its damage to ApplyDamage, which lowers the
 * health, plays the feedback and at zero calls DestroyChip. ConnectNearObjects fills the joint
 * list that DestroyChip and RemoveAllJoints later walk. Two touching chips each hinge to the
 * other, so breaking one means clearing joints on its neighbours as well. SetSkin(0) has to run
 * before damage can show as a tint.
 */
#include "game/chopper/ChopperBodyChip.h"

#include <algorithm>

#include "engine/core/ContentError.h"
#include "engine/physics/Physics.h"
#include "engine/services/Haptics.h"
#include "game/audio/GameSounds.h"
#include "game/chopper/BlockHinge.h"
#include "game/chopper/CombatLog.h"
#include "game/chopper/DamageArea.h"
#include "game/chopper/DamageTint.h"
#include "game/core/LayerMaskNo.h"
#include "game/core/LayerNo.h"
#include "game/settings/GameSetting.h"

namespace game {

namespace {

constexpr int NEIGHBOUR_MASK = LayerMaskNo::CHOPPER_BODY_CHIP | LayerMaskNo::COCKPIT | LayerMaskNo::WEAPON;

}  // namespace

void RemoveFirstJoint(JointList& joints, const engine::HingeJoint* joint) {
    const auto found =
        std::find_if(joints.begin(), joints.end(),
                     [joint](const engine::Handle<engine::HingeJoint>& entry) { return entry == joint; });
    // A joint that is not listed is ignored, and only the first match is erased.
    if (found != joints.end()) joints.erase(found);
}

// The catalog is loaded at start-up, before any scene; a block made without it has no
// health to start from.
float ChopperBodyChip::FullHealth() {
    const CharacterSetting* setting = GameSetting::Character();
    if (setting == nullptr)
        throw engine::ContentError("settings/CharacterSetting.json: not loaded (body chip health)");
    return setting->BodyChipHealth();
}

void ChopperBodyChip::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_skins", _skins);
    Field(v, "_collider", _collider);
    Field(v, "_rb", _rb);
    Field(v, "_hitEffect", _hitEffect);
    Field(v, "_destroyEffect", _destroyEffect);
    Field(v, "Owner", _owner);
}

void ChopperBodyChip::Awake() {
    _currentHealth = FullHealth();
}

void ChopperBodyChip::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    if (object.Layer() != LayerNo::DAMAGE_AREA) return;
    DamageArea* area = object.GetComponent<DamageArea>();
    if (area == nullptr || !IsHostile(area->Attacker(), _owner)) return;
    // Taken before the damage, because ApplyDamage changes the health tested here. At health 10 a
    // hit of 15 counts and is logged as a break; a hit on an invincible block does not count.
    const bool counts = !_isInvincible && _currentHealth > 0.0f;
    ApplyDamage(area->Damage());
    if (!counts) return;
    // BasicBullet later asks the area, through HasHurt, whether it hurt the chip the bullet
    // struck.
    area->NoteHurt(GetGameObject());
    CombatLog::RecordBlockHit(area->Attacker(), area->WeaponName(), area->Damage(), _currentHealth == 0.0f);
}

void ChopperBodyChip::ApplyDamage(float damage) {
    if (_isInvincible) return;
    // Clamping makes the exact comparison with zero below reliable: 10 - 15 gives 0, not -5.
    _currentHealth = std::max(0.0f, _currentHealth - damage);
    if (_hitEffect) _hitEffect->Play();
    engine::Haptics::LightImpact();
    GameSounds::Play(GameSound::BulletHit);
    if (_currentHealth == 0.0f) DestroyChip();
    Tint();
}

void ChopperBodyChip::Tint() {
    if (!_bodyMesh) return;
    const engine::Color tint = DamageTint(_defaultBodyColor, _currentHealth, FullHealth());
    engine::Material* material = _bodyMesh->Material();
    if (material == nullptr) return;
    material->SetMainColor(tint);
    material->SetColor("_SColor", DamageShade(tint));
}

void ChopperBodyChip::DestroyChip() {
    if (_collider) _collider->SetEnabled(false);
    if (_destroyEffect) _destroyEffect->Play();
    engine::Haptics::MediumImpact();
    GameSounds::Play(GameSound::BlockBreak);

    // Neighbours hinged themselves to this block too: drop their joint to it and let them
    // sag. The cockpit keeps no joint list and is left alone.
    for (const auto& own : JointList(_connectedJoints)) {
        if (!own) continue;
        engine::Rigidbody* neighbourRb = own->ConnectedBody();
        if (neighbourRb == nullptr) continue;
        auto* neighbour = neighbourRb->GetGameObject().GetComponent<IConnectableObject>();
        if (neighbour == nullptr) continue;
        neighbourRb->SetUseGravity(true);
        for (const auto& theirs : neighbour->ConnectedJoints()) {
            if (!theirs || theirs->ConnectedBody() != _rb.Get()) continue;
            engine::HingeJoint* joint = theirs.Get();
            // RemoveJoint erases from the list this loop is walking, which can invalidate both the
            // iterator and the entry. So the pointer is copied out first and the loop ends right
            // after the removal.
            neighbour->RemoveJoint(joint);
            engine::Destroy(joint);
            break;
        }
    }
    // These go last because the loop above finds the neighbours through them.
    for (const auto& own : _connectedJoints) {
        if (own) engine::Destroy(own.Get());
        GetTransform().SetParent(nullptr, true);
    }
    if (_rb) _rb->SetUseGravity(true);
}

void ChopperBodyChip::SetSkin(int index) {
    if (!_skins) return;
    for (int i = 0; i < _skins->ChildCount(); ++i)
        _skins->GetChild(i)->GetGameObject().SetActive(i == index);
    // The team-coloured model exists only for skin 0; other indices end here and leave _bodyMesh
    // as it was.
    if (index != 0 || _skins->ChildCount() == 0) return;

    const engine::Transform* defaultSkin = _skins->GetChild(0);
    if (defaultSkin->ChildCount() < 2) return;
    // For an enemy active is 1, so child 1 is shown and child 0 hidden. The owner must therefore
    // be set before the skin.
    const int active = _owner == ChopperOwner::Player ? 0 : 1;
    defaultSkin->GetChild(active)->GetGameObject().SetActive(true);
    defaultSkin->GetChild(1 - active)->GetGameObject().SetActive(false);
    _bodyMesh.Reset(defaultSkin->GetChild(active)->GetGameObject().GetComponent<engine::MeshRenderer>());
    if (!_bodyMesh) return;
    // Tint starts from this stored colour rather than the current one, so repeated hits do not
    // compound.
    if (const engine::Material* material = _bodyMesh->Material()) _defaultBodyColor = material->MainColor();
}

void ChopperBodyChip::ConnectNearObjects() {
    if (!_collider || !_rb) return;
    const auto found =
        engine::Physics::OverlapSphere(GetTransform().Position(), _collider->Radius(), NEIGHBOUR_MASK);
    for (engine::Collider* collider : found) {
        engine::Rigidbody* target = collider->AttachedRigidbody();
        // The sphere can also find this block's own collider, which must not be hinged to itself;
        // a collider without a body offers nothing to connect.
        if (target == nullptr || target == _rb.Get()) continue;
        _connectedJoints.emplace_back(CreateJoint(*target));
    }
}

engine::HingeJoint* ChopperBodyChip::CreateJoint(engine::Rigidbody& targetRb) {
    return AddBlockHinge(GetGameObject(), targetRb);
}

void ChopperBodyChip::SetKinematic(bool isKinematic) {
    if (_rb) _rb->SetIsKinematic(isKinematic);
}

void ChopperBodyChip::RemoveAllJoints() {
    for (const auto& joint : _connectedJoints) {
        if (joint) engine::Destroy(joint.Get());
    }
}

}  // namespace game
