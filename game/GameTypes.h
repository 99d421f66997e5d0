#pragma once
// Registers every component and record type of the game with the engine's type registry.

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterGameTypes(engine::TypeRegistry& registry);

}  // namespace game
