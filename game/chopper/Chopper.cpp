/*
 * Drives a whole chopper as one unit by passing orders on to its cockpit, chips and weapons. Awake
 * gathers the chips once; weapons are looked up under the combatant at activation and kept in a
 * list that starting, stopping and freezing then work through. SetOwner has to precede
 * SetBodySkin, because a chip picks its skin model by owner. The lists hold handles, tested before
 * later use since a part can be destroyed in the meantime.
 */
#include "game/chopper/Chopper.h"

#include "engine/physics/SpringJoint.h"
#include "game/core/InGameEvents.h"
#include "game/core/TagName.h"

namespace game {

namespace {

// An index outside the children hides them all.
void ShowOnlyChild(engine::Transform* parent, int index) {
    if (parent == nullptr) return;
    for (int i = 0; i < parent->ChildCount(); ++i)
        parent->GetChild(i)->GetGameObject().SetActive(i == index);
}

}  // namespace

void Chopper::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_cameraTargetGroupRadius", _cameraTargetGroupRadius);
    Field(v, "_cockpit", _cockpit);
    Field(v, "_charSkins", _charSkins);
    Field(v, "_cockpitSkins", _cockpitSkins);
}

void Chopper::Awake() {
    InGameEvents::Subscribe(this);
    for (ChopperBodyChip* chip : GetGameObject().GetComponentsInChildren<ChopperBodyChip>())
        _bodyChips.emplace_back(chip);
    _charRb.Reset(GetGameObject().GetComponentInParent<engine::Rigidbody>());
}

void Chopper::OnDestroy() {
    InGameEvents::Dispose(this);
}

std::vector<IChopperWeapon*> Chopper::FindWeapons() const {
    // The search starts at the parent, since weapons sit beside this object rather than beneath
    // it; without a parent there are none to find.
    const engine::Transform* parent = GetTransform().Parent();
    if (parent == nullptr) return {};
    return parent->GetGameObject().GetComponentsInChildren<IChopperWeapon>();
}

void Chopper::SetOwner(ChopperOwner owner) {
    _owner = owner;
    if (_cockpit) _cockpit->SetOwner(owner);
    // BasicBullet compares this tag to tell whether it struck the other side.
    const std::string_view tag = owner == ChopperOwner::Enemy ? TagName::ENEMY_BODY : TagName::PLAYER_BODY;
    for (const auto& chip : _bodyChips) {
        if (!chip) continue;
        chip->SetOwner(owner);
        chip->GetGameObject().SetTag(std::string(tag));
    }
    // The player's weapons get their owner only in ActivateBodies; the enemy's already get it
    // here.
    if (owner != ChopperOwner::Enemy) return;
    for (IChopperWeapon* weapon : FindWeapons())
        weapon->SetOwner(owner);
}

void Chopper::SetCharSkin(int index) {
    if (_cockpit) _cockpit->BuildCharSkin(index);
    ShowOnlyChild(_charSkins.Get(), index);
}

void Chopper::SetCockpitSkin(int index) {
    ShowOnlyChild(_cockpitSkins.Get(), index);
}

void Chopper::SetBodySkin(int index) {
    for (const auto& chip : _bodyChips) {
        if (chip) chip->SetSkin(index);
    }
}

void Chopper::ActivateBodies() {
    // Joints come first, while the parts still stand where they were built; freed parts could
    // drift before being hinged.
    GenerateJoints();
    // Cleared so that a second activation does not list a weapon twice.
    _attachedWeapons.clear();
    for (IChopperWeapon* weapon : FindWeapons())
        _attachedWeapons.emplace_back(weapon);
    _weaponsCollected = true;
    for (const auto& weapon : _attachedWeapons) {
        weapon->SetOwner(_owner);
        weapon->SetKinematic(false);
    }
    if (_cockpit) {
        _cockpit->SetKinematic(false);
        _cockpit->SetPropellerRotation(true);
    }
    for (const auto& chip : _bodyChips) {
        if (!chip) continue;
        chip->SetKinematic(false);
        chip->SetInvincible(false);
    }
}

void Chopper::InactivateBodies() {
    RemoveAllJoints();
    for (const auto& weapon : _attachedWeapons) {
        if (weapon) weapon->SetKinematic(true);
    }
    if (_cockpit) {
        _cockpit->SetKinematic(true);
        _cockpit->SetPropellerRotation(false);
    }
    for (const auto& chip : _bodyChips) {
        if (!chip) continue;
        chip->SetKinematic(true);
        chip->SetInvincible(true);
    }
}

void Chopper::StartAllWeaponAction() {
    for (const auto& weapon : _attachedWeapons) {
        if (weapon) weapon->StartAction();
    }
}

void Chopper::StopAllWeaponAction() {
    for (const auto& weapon : _attachedWeapons) {
        if (weapon) weapon->StopAction();
    }
}

void Chopper::StartAllWeaponPreviewAction() {
    // Before the first activation the list is still empty, so the weapons are searched for
    // instead. Afterwards the list is used even if it holds none.
    if (_weaponsCollected) {
        for (const auto& weapon : _attachedWeapons) {
            if (weapon) weapon->StartPreviewAction();
        }
        return;
    }
    for (IChopperWeapon* weapon : FindWeapons())
        weapon->StartPreviewAction();
}

void Chopper::GenerateJoints() {
    if (_cockpit) {
        auto* spring = _cockpit->GetGameObject().AddComponent<engine::SpringJoint>();
        spring->SetConnectedBody(_charRb.Get());
        spring->SetSpring(COCKPIT_SPRING);
        spring->SetEnableCollision(false);
    }
    for (const auto& chip : _bodyChips) {
        if (chip) chip->ConnectNearObjects();
    }
}

void Chopper::RemoveAllJoints() {
    if (_cockpit) {
        // The cockpit's spring is in no list, so it is looked up by type; the chips destroy their
        // own hinges.
        if (auto* spring = _cockpit->GetGameObject().GetComponent<engine::SpringJoint>())
            engine::Destroy(spring);
    }
    for (const auto& chip : _bodyChips) {
        if (chip) chip->RemoveAllJoints();
    }
}

}  // namespace game
