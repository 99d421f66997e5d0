#pragma once
// The gatling: each shot leaves from a muzzle picked at random among several, and the
// barrel model spins (and keeps spinning after the gun stops firing).

#include "engine/tween/Tween.h"
#include "game/chopper/ChopperGun.h"

namespace game {

class GatlingGun final : public ChopperGun {
public:
    CHOPPER_COMPONENT(GatlingGun)
    static constexpr float SPIN_SECONDS = 1.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void StartAction() override;
    void StartPreviewAction() override;
    bool IsSpinning() const;

protected:
    Muzzle PickMuzzle() const override;

private:
    void StartSpin();

    engine::Handle<engine::Transform> _bulletStartPositions;  // its direct children are the muzzles
    engine::Handle<engine::Transform> _gunModel;
    engine::TweenHandle _rotateTween;
};

}  // namespace game
