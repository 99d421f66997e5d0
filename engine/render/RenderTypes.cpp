/*
 * Makes the render components known to the type registry and ties the render settings to process
 * resets, in one call that passes each component class as a template argument.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/ProcessHooks.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTextureTarget.h"
#include "engine/render/SceneLook.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.RegisterComponent<Camera>();
    registry.RegisterComponent<MeshRenderer>();
    registry.RegisterComponent<LineRenderer>();
    registry.RegisterComponent<TrailRenderer>();
    registry.RegisterComponent<ParticleSystem>();
    registry.RegisterComponent<OutlineHighlight>();
    registry.RegisterComponent<SceneLook>();
    registry.RegisterComponent<RenderTextureTarget>();
    // The settings are reset through a function of the class rather than through a registered
    // component, so they need a hook of their own.
    AddProcessResetHook(&RenderSettings::Reset);
}

}  // namespace engine
