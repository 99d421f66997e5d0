#pragma once
// Registers the chopper, weapon, bullet and ragdoll components by their content names.

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterChopperTypes(engine::TypeRegistry& registry);

}  // namespace game
