#include "engine/render/RenderTypes.h"

#include "engine/EngineSetup.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.RegisterComponent<Camera>();
    AddProcessResetHook(&RenderSettings::Reset);
}

}  // namespace engine
