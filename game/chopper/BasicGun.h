#pragma once
// The side gun: one shot per cycle from its muzzle along the weapon's own forward axis.

#include "game/chopper/ChopperGun.h"

namespace game {

class BasicGun final : public ChopperGun {
public:
    CHOPPER_COMPONENT(BasicGun)
    void VisitFields(engine::FieldVisitor& v) override {
        ChopperGun::VisitFields(v);
        Field(v, "_bulletStartPos", _bulletStartPos);
    }

protected:
    Muzzle PickMuzzle() const override {
        const engine::Vector3 at = _bulletStartPos ? _bulletStartPos->Position() : GetTransform().Position();
        return {at, GetTransform().Forward()};
    }

private:
    engine::Handle<engine::Transform> _bulletStartPos;
};

}  // namespace game
