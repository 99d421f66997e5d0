#pragma once
// Registers the level lifecycle's components and its start-up hook.

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterLevelTypes(engine::TypeRegistry& registry);

}  // namespace game
