#pragma once
// The carrier of all harm: a trigger on the damage-area layer with a damage value and the
// side of its attacker. Bullets and saws set the side from their owner; hazards keep theirs.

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

private:
    float _damage = 1.0f;
    engine::Handle<engine::Collider> _collider;
    AttackerType _attacker = AttackerType::Neutral;
};

}  // namespace game
