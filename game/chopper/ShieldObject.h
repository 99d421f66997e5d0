#pragma once
// A phase segment's shield. Switching it does nothing: shields act only through the
// colliders their templates carry.

#include "engine/core/GameObject.h"

namespace game {

class ShieldObject final : public engine::Component {
public:
    CHOPPER_COMPONENT(ShieldObject)
    bool IsBehaviour() const override { return false; }
    void SetEnabled(bool isEnabled) { (void)isEnabled; }
};

}  // namespace game
