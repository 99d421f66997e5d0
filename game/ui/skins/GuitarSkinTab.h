#pragma once
// The guitar tab's component. There are no guitar skins, so the tab can be selected but
// shows nothing; it deliberately offers no tab content.

#include "engine/core/Component.h"

namespace game {

class GuitarSkinTab final : public engine::Component {
public:
    CHOPPER_COMPONENT(GuitarSkinTab)
};

}  // namespace game
