#pragma once
// Registers the sound map record and the sound player with the type registry.

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterAudioTypes(engine::TypeRegistry& registry);

}  // namespace game
