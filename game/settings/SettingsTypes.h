#pragma once
// Registers the settings record types.

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSettingsTypes(engine::TypeRegistry& registry);

}  // namespace game
