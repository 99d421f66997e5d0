#pragma once
// Registers the stage's components: segments and their progression, the enemy territory
// and its audience, biomes and field coins.

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterStageTypes(engine::TypeRegistry& registry);

}  // namespace game
