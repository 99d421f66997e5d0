#pragma once
// Registers the combatants' components (the player character, the enemy, their poses,
// effects and the enemy preview) by their content names.

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterCharacterTypes(engine::TypeRegistry& registry);

}  // namespace game
