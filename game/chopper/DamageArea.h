#pragma once
// The carrier of all harm: a trigger on the damage-area layer with a damage value and the
// side of its attacker. Bullets and saws set the side from their owner; hazards keep theirs.
// It also remembers the weapon it belongs to and the objects it has hurt, for the fight's
// tally (CombatLog).

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/chopper/AttackerType.h"

namespace game {

class DamageArea final : public engine::Component {
public:
    CHOPPER_COMPONENT(DamageArea)
    bool IsBehaviour() const override { return false; }
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_damage", _damage);
        Field(v, "_collider", _collider);
        Field(v, "Attacker", _attacker);
    }

    float Damage() const { return _damage; }
    AttackerType Attacker() const { return _attacker; }
    void SetAttacker(AttackerType attacker) { _attacker = attacker; }
    void SetColliderEnabled(bool isEnabled) {
        if (_collider) _collider->SetEnabled(isEnabled);
    }

    // The weapon kind that carries the area ("GatlingGun", "Saw"), set by the weapon;
    // otherwise the name of the hazard's top object ("Water").
    std::string WeaponName() const;
    void SetWeaponName(std::string name) { _weaponName = std::move(name); }
    void NoteHurt(const engine::GameObject& target) { _hurt.emplace_back(&target); }
    bool HasHurt(const engine::GameObject& target) const;

private:
    float _damage = 1.0f;
    engine::Handle<engine::Collider> _collider;
    AttackerType _attacker = AttackerType::Neutral;
    std::string _weaponName;
    std::vector<engine::Handle<const engine::GameObject>> _hurt;
};

}  // namespace game
