#pragma once
// An authored marker for a rocket launcher model; it has no behaviour and is not a weapon kind.

#include "engine/core/GameObject.h"

namespace game {

class RocketLauncher final : public engine::Component {
public:
    CHOPPER_COMPONENT(RocketLauncher)
    bool IsBehaviour() const override { return false; }
};

}  // namespace game
