#include "game/chopper/ChopperTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/chopper/RocketLauncher.h"
#include "game/chopper/ShieldObject.h"

namespace game {

void RegisterChopperTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<RocketLauncher>();
    registry.RegisterComponent<ShieldObject>();
}

}  // namespace game
