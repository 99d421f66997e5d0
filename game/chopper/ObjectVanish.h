#pragma once
// Fades every material of an object to transparent, and can then destroy the object.

#include "engine/core/GameObject.h"

namespace game {

class ObjectVanish final : public engine::Component {
public:
    CHOPPER_COMPONENT(ObjectVanish)
    void Vanish(float duration, float delay, bool destroy);

private:
    engine::Routine VanishObject(float duration, float delay, bool destroy);
};

}  // namespace game
