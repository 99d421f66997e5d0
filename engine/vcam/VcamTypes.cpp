/*
 * Puts the module's components into the type registry; VcamSystem is not among them, because it is
 * an engine system that is reached through GetVcamSystem.
 */
#include "engine/vcam/VcamTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/ImpulseSource.h"
#include "engine/vcam/TargetGroup.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine {

void RegisterVcamTypes(TypeRegistry& registry) {
    registry.RegisterComponent<VirtualCamera>();
    registry.RegisterComponent<CameraBrain>();
    registry.RegisterComponent<TargetGroup>();
    registry.RegisterComponent<ImpulseSource>();
}

}  // namespace engine
