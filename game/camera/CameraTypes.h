#pragma once
// Registers the camera rig's components by their content names.

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterCameraTypes(engine::TypeRegistry& registry);

}  // namespace game
