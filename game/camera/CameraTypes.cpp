#include "game/camera/CameraTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/camera/CameraRigController.h"

namespace game {

void RegisterCameraTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<CameraRigController>();
    registry.RegisterComponent<CameraMovableArea>();
}

}  // namespace game
