#pragma once
// Registers the game's input types.

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterInputTypes(engine::TypeRegistry& registry);

}  // namespace game
