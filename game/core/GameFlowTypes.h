#pragma once
// Registers the game-flow types (game/core) and the reset of their process-wide state.

#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterGameFlowTypes(engine::TypeRegistry& registry);

}  // namespace game
