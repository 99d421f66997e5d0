/*
 * Keeps one set of fog, sky, ambient and sun values for the whole process behind static accessors.
 * They all go through State(), so a change shows at the next read anywhere. The colour and sun
 * getters return references into that set, which follow later changes, Reset included; copy the
 * value to keep a snapshot.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"

namespace engine {

namespace {

struct Settings {
    bool fog = false;
    Color fogColor{0.81f, 0.94f, 1.0f, 1.0f};
    FogMode fogMode = FogMode::Linear;
    float fogStart = 20.0f;
    float fogEnd = 120.0f;
    float fogDensity = 0.01f;
    Handle<Material> skybox;
    Color ambient{0.45f, 0.45f, 0.5f, 1.0f};
    Vector3 sun = glm::normalize(Vector3(0.35f, -0.8f, 0.5f));
};

// The settings are built with their defaults on the first call.
Settings& State() {
    static Settings settings;
    return settings;
}

}  // namespace

bool RenderSettings::Fog() {
    return State().fog;
}
void RenderSettings::SetFog(bool enabled) {
    State().fog = enabled;
}
const Color& RenderSettings::FogColor() {
    return State().fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    State().fogColor = color;
}
FogMode RenderSettings::GetFogMode() {
    return State().fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    State().fogMode = mode;
}
float RenderSettings::FogStartDistance() {
    return State().fogStart;
}
float RenderSettings::FogEndDistance() {
    return State().fogEnd;
}

void RenderSettings::SetFogDistances(float start, float end) {
    State().fogStart = start;
    State().fogEnd = end;
}

float RenderSettings::FogDensity() {
    return State().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    State().fogDensity = density;
}
Material* RenderSettings::Skybox() {
    return State().skybox.Get();
}
void RenderSettings::SetSkybox(Material* material) {
    State().skybox.Reset(material);
}
const Color& RenderSettings::AmbientLight() {
    return State().ambient;
}
void RenderSettings::SetAmbientLight(const Color& color) {
    State().ambient = color;
}
const Vector3& RenderSettings::SunDirection() {
    return State().sun;
}

void RenderSettings::SetSunDirection(const Vector3& direction) {
    // A direction of almost no length cannot be normalized, so it is ignored and the previous sun
    // stays. Others are scaled to unit length: (0, -2, 0) is stored as (0, -1, 0).
    if (glm::dot(direction, direction) > 1e-12f) State().sun = glm::normalize(direction);
}

void RenderSettings::Reset() {
    // Assigning a fresh Settings keeps the defaults in one place and also empties the skybox
    // handle.
    State() = Settings();
}

}  // namespace engine
