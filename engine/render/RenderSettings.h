#pragma once
// The scene-wide look: fog, the sky material and the light. Biomes and the debug views
// change these while the game runs; a fresh process (and each test) starts from defaults.

#include "engine/math/Math.h"

namespace engine {

class Material;

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
public:
    static bool Fog();
    static void SetFog(bool enabled);
    static const Color& FogColor();
    static void SetFogColor(const Color& color);
    static FogMode GetFogMode();
    static void SetFogMode(FogMode mode);
    static float FogStartDistance();  // linear fog
    static float FogEndDistance();
    static void SetFogDistances(float start, float end);
    static float FogDensity();  // exponential fogs
    static void SetFogDensity(float density);

    // The sky drawn by cameras that clear to the sky: a "Skybox/Gradient" material with
    // _TopColor, _EquatorColor and _BottomColor. Null clears to the camera's colour.
    static Material* Skybox();
    static void SetSkybox(Material* material);

    static const Color& AmbientLight();
    static void SetAmbientLight(const Color& color);
    static const Vector3& SunDirection();  // the direction light travels, unit length
    static void SetSunDirection(const Vector3& direction);

    static void Reset();  // back to the defaults
};

}  // namespace engine
