#include "game/core/MaterialExtensions.h"

#include <string>

namespace game::MaterialExtensions {

namespace {

// The engine's blend-factor codes.
constexpr int BLEND_ZERO = 0;
constexpr int BLEND_ONE = 1;
constexpr int BLEND_SRC_ALPHA = 5;
constexpr int BLEND_ONE_MINUS_SRC_ALPHA = 10;

struct BlendSetup {
    const char* renderType;
    int srcBlend;
    int dstBlend;
    int zWrite;
    bool alphaTest;
    bool alphaBlend;
    bool alphaPremultiply;
    int renderQueue;
};

constexpr BlendSetup SETUPS[] = {
    {"", BLEND_ONE, BLEND_ZERO, 1, false, false, false, engine::Material::RENDER_QUEUE_FROM_SHADER},
    {"TransparentCutout", BLEND_ONE, BLEND_ZERO, 1, true, false, false, 2450},
    {"Transparent", BLEND_SRC_ALPHA, BLEND_ONE_MINUS_SRC_ALPHA, 0, false, true, false, 3000},
    {"Transparent", BLEND_ONE, BLEND_ONE_MINUS_SRC_ALPHA, 0, false, false, true, 3000},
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
    if (index < 0 || index >= static_cast<int>(std::size(SETUPS))) return;
    const BlendSetup& setup = SETUPS[index];
    material.SetOverrideTag("RenderType", setup.renderType);
    material.SetInt("_SrcBlend", setup.srcBlend);
    material.SetInt("_DstBlend", setup.dstBlend);
    material.SetInt("_ZWrite", setup.zWrite);
    SetKeyword(material, "_ALPHATEST_ON", setup.alphaTest);
    SetKeyword(material, "_ALPHABLEND_ON", setup.alphaBlend);
    SetKeyword(material, "_ALPHAPREMULTIPLY_ON", setup.alphaPremultiply);
    material.SetRenderQueue(setup.renderQueue);
}

}  // namespace game::MaterialExtensions
