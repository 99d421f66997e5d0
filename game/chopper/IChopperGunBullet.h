#pragma once
// A bullet a gun fires once.

#include "engine/math/Math.h"
#include "game/chopper/ChopperOwner.h"

namespace game {

class IChopperGunBullet {
public:
    virtual ~IChopperGunBullet() = default;
    virtual ChopperOwner Owner() const = 0;
    virtual void SetOwner(ChopperOwner owner) = 0;
    virtual void Fire(const engine::Vector3& direction, float thrust, float lifetime) = 0;
};

}  // namespace game
