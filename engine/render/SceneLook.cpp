/*
 * Copies the component's fields into the shared RenderSettings at the moment of enabling, not each
 * frame.
 */
#include "engine/render/SceneLook.h"

#include "engine/render/RenderSettings.h"

namespace engine {

void SceneLook::OnEnable() {
    RenderSettings::SetFog(_fog);
    RenderSettings::SetFogColor(_fogColor);
    // Fixed, since start and end distances shape only linear fog.
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogDistances(_fogStart, _fogEnd);
    RenderSettings::SetSkybox(_skybox.Get());
}

}  // namespace engine
