#pragma once
// Registers the window manager, the windows and their UI components with the type
// registry, and the button handlers content calls by name.

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterWindowTypes(engine::TypeRegistry& registry);

}  // namespace game
