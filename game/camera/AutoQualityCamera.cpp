/*
 * Gives the virtual cameras under one object a common far clip distance when the component starts.
 */
#include "game/camera/AutoQualityCamera.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/vcam/VirtualCamera.h"
#include "game/core/Logger.h"

namespace game {

void AutoQualityCamera::Start() {
    SetFarClipPlane();
}

void AutoQualityCamera::SetFarClipPlane() {
    Logger::Info(fmt::format("AutoQuality Helper: camera farclipplane -> {}", FAR_CLIP_PLANE));
    // `true` includes inactive objects, so cameras switched on later already have the distance.
    for (engine::VirtualCamera* cam : GetGameObject().GetComponentsInChildren<engine::VirtualCamera>(true))
        cam->SetFarClipPlane(FAR_CLIP_PLANE);
}

}  // namespace game
