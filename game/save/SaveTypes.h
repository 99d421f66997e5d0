#pragma once
// Registers the save data components.

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSaveTypes(engine::TypeRegistry& registry);

}  // namespace game
