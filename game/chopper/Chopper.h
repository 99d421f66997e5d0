#pragma once
// A combatant's flying vehicle: the cockpit and the body chips under the template root.
// Built kinematic and unjoined; activation makes everything simulated and hinges every chip
// to what it touches, with the cockpit hung from the combatant's body on a spring. Weapons
// live elsewhere under the combatant and are held only by the chips' joints.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/chopper/ChopperBodyChip.h"
#include "game/chopper/ChopperCockpit.h"
#include "game/chopper/IChopperWeapon.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class Chopper final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(Chopper)
    static constexpr float COCKPIT_SPRING = 1000.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override { (void)eventType; }

    int CameraTargetGroupRadius() const { return _cameraTargetGroupRadius; }
    ChopperCockpit* Cockpit() const { return _cockpit.Get(); }
    ChopperOwner Owner() const { return _owner; }
    const std::vector<engine::Handle<ChopperBodyChip>>& BodyChips() const { return _bodyChips; }
    // The weapons taken in by the last activation; empty before the first.
    const std::vector<engine::Handle<IChopperWeapon>>& AttachedWeapons() const { return _attachedWeapons; }
    bool HasAttachedWeapons() const { return _weaponsCollected; }

    void SetOwner(ChopperOwner owner);
    void SetCharSkin(int index);
    void SetCockpitSkin(int index);
    void SetBodySkin(int index);

    void ActivateBodies();    // joints, simulation, propeller, vulnerable chips
    void InactivateBodies();  // the reverse, where everything stands
    void StartAllWeaponAction();
    void StopAllWeaponAction();
    void StartAllWeaponPreviewAction();
    void GenerateJoints();
    void RemoveAllJoints();

private:
    std::vector<IChopperWeapon*> FindWeapons() const;  // active ones under the combatant

    int32_t _cameraTargetGroupRadius = 4;
    engine::Handle<ChopperCockpit> _cockpit;
    engine::Handle<engine::Transform> _charSkins;
    engine::Handle<engine::Transform> _cockpitSkins;
    std::vector<engine::Handle<ChopperBodyChip>> _bodyChips;  // never shrinks, destroyed chips included
    std::vector<engine::Handle<IChopperWeapon>> _attachedWeapons;
    bool _weaponsCollected = false;
    engine::Handle<engine::Rigidbody> _charRb;
    ChopperOwner _owner = ChopperOwner::Player;
};

}  // namespace game
