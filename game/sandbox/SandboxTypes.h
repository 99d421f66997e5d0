#pragma once
// Registers the sandbox drivers by their content names.

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSandboxTypes(engine::TypeRegistry& registry);

}  // namespace game
