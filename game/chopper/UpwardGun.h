#pragma once
// Two shots 0.1 s apart per cycle along the muzzle's own forward axis; the template's
// muzzle points up. DownwardGun is the same gun with its muzzle pointing down. While the
// gun is dragged its turret (barrel and muzzle) keeps the way the template points it in
// the world, so it fires up (or down) on whichever face of the chopper it is dropped,
// the top included, where the gun itself faces up.

#include "game/chopper/ChopperGun.h"

namespace game {

class UpwardGun : public ChopperGun {
public:
    CHOPPER_COMPONENT(UpwardGun)
    void VisitFields(engine::FieldVisitor& v) override {
        ChopperGun::VisitFields(v);
        Field(v, "_bulletStartPos", _bulletStartPos);
        Field(v, "_turret", _turret);
    }
    void Awake() override;
    void Update() override;

protected:
    Muzzle PickMuzzle() const override {
        if (!_bulletStartPos) return {GetTransform().Position(), GetTransform().Forward()};
        return {_bulletStartPos->Position(), _bulletStartPos->Forward()};
    }
    int ShotsPerCycle() const override { return 2; }
    float PreviewLifetime() const override { return 0.4f; }

private:
    engine::Handle<engine::Transform> _bulletStartPos;
    engine::Handle<engine::Transform> _turret;
    engine::Quaternion _turretWorldRotation = engine::QUATERNION_IDENTITY;  // as authored on an unturned gun
};

class DownwardGun final : public UpwardGun {
public:
    CHOPPER_COMPONENT(DownwardGun)
};

}  // namespace game
