/*
 * Makes the camera components known to the registry and ties the quality rating to process start
 * and reset.
 */
#include "game/camera/CameraTypes.h"

#include "engine/core/ProcessHooks.h"
#include "engine/core/TypeRegistry.h"
#include "game/camera/AutoQuality.h"
#include "game/camera/AutoQualityCamera.h"
#include "game/camera/CameraRigController.h"

namespace game {

void RegisterCameraTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<CameraRigController>();
    registry.RegisterComponent<CameraMovableArea>();
    registry.RegisterComponent<AutoQualityCamera>();
    // Hooked rather than called here because DeviceRating::CURRENT keeps its first reading for the
    // whole process.
    engine::AddStartupHook(&AutoQuality::AssessQuality);
    engine::AddProcessResetHook(&AutoQuality::Reset);
}

}  // namespace game
