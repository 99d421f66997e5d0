#pragma once
// The melee weapon: a spinning blade whose damage area is live only while the fight runs.
// In preview it spins but hurts nothing.

#include "engine/tween/Tween.h"
#include "game/chopper/ChopperWeapon.h"
#include "game/chopper/DamageArea.h"

namespace game {

class Saw final : public ChopperWeapon {
public:
    CHOPPER_COMPONENT(Saw)
    static constexpr float SPIN_SECONDS = 1.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void StartAction() override;
    void StartPreviewAction() override;
    void StopAction() override;
    bool IsSpinning() const;
    DamageArea* GetDamageArea() const { return _damageArea.Get(); }

private:
    void StartSpin();

    engine::Handle<engine::Transform> _sawBody;
    engine::Handle<DamageArea> _damageArea;
    engine::TweenHandle _sawBodyRotateTween;
};

}  // namespace game
