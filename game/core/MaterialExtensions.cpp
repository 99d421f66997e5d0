/*
 * Switches a material between render modes by copying one row of a table into its shader
 * properties, keywords and render queue.
 */
#include "game/core/MaterialExtensions.h"

#include <string>

namespace game::MaterialExtensions {

namespace {

using engine::BlendFactor;
using engine::RenderQueue;

struct BlendSetup {
    const char* renderType;
    BlendFactor srcBlend;
    BlendFactor dstBlend;
    int zWrite;
    bool alphaTest;
    bool alphaBlend;
    bool alphaPremultiply;
    RenderQueue renderQueue;
};

// Rows are indexed by the RenderMode value. The two "Transparent" rows differ in the source
// factor: colour 0.8 at alpha 0.5 over 0.4 blends to 0.4 + 0.2 = 0.6 with SrcAlpha, while One adds
// the source unscaled and so expects colour already multiplied by alpha.
constexpr BlendSetup SETUPS[] = {
    {"", BlendFactor::One, BlendFactor::Zero, 1, false, false, false, RenderQueue::FromShader},
    {"TransparentCutout", BlendFactor::One, BlendFactor::Zero, 1, true, false, false, RenderQueue::AlphaTest},
    {"Transparent", BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, 0, false, true, false,
     RenderQueue::Transparent},
    {"Transparent", BlendFactor::One, BlendFactor::OneMinusSrcAlpha, 0, false, false, true,
     RenderQueue::Transparent},
};

void SetKeyword(engine::Material& material, const char* keyword, bool on) {
    if (on) {
        material.EnableKeyword(keyword);
    } else {
        material.DisableKeyword(keyword);
    }
}

}  // namespace

void ChangeRenderMode(engine::Material& material, RenderMode mode) {
    const auto index = static_cast<int>(mode);
    material.SetFloat("_Mode", static_cast<float>(index));
    // _Mode is already written here, so a mode outside the table changes that number and leaves
    // the rest of the material as it was.
    if (index < 0 || index >= static_cast<int>(std::size(SETUPS))) return;
    const BlendSetup& setup = SETUPS[index];
    material.SetOverrideTag("RenderType", setup.renderType);
    material.SetInt("_SrcBlend", static_cast<int>(setup.srcBlend));
    material.SetInt("_DstBlend", static_cast<int>(setup.dstBlend));
    material.SetInt("_ZWrite", setup.zWrite);
    // All three keywords are set on or off each time, so none lingers from the previous mode.
    SetKeyword(material, "_ALPHATEST_ON", setup.alphaTest);
    SetKeyword(material, "_ALPHABLEND_ON", setup.alphaBlend);
    SetKeyword(material, "_ALPHAPREMULTIPLY_ON", setup.alphaPremultiply);
    material.SetRenderQueue(setup.renderQueue);
}

}  // namespace game::MaterialExtensions
