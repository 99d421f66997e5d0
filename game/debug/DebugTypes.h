#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The debug scenes' controllers, the debug window, its views and their small aids.
void RegisterDebugTypes(engine::TypeRegistry& registry);

}  // namespace game
