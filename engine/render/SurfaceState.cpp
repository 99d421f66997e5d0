#include "engine/render/SurfaceState.h"

#include <epoxy/gl.h>

#include "engine/render/Material.h"

namespace engine {

SurfaceState SurfaceState::FromMaterial(const Material* material) {
    SurfaceState state;
    if (material == nullptr) return state;
    const std::string& shader = material->Shader();
    state.lit = shader.rfind("Unlit", 0) != 0 && shader.rfind("Particles", 0) != 0;
    if (material->HasInt("_SrcBlend")) state.srcBlend = material->GetInt("_SrcBlend");
    if (material->HasInt("_DstBlend")) state.dstBlend = material->GetInt("_DstBlend");
    if (material->HasInt("_ZWrite")) state.zWrite = material->GetInt("_ZWrite") != 0;
    if (material->HasInt("_Cull")) state.cull = material->GetInt("_Cull");
    state.alphaTest = material->IsKeywordEnabled("_ALPHATEST_ON");
    if (material->HasFloat("_Cutoff")) state.cutoff = material->GetFloat("_Cutoff");
    state.premultiply = material->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON");
    state.texture = material->MainTexture();
    state.queue = material->EffectiveRenderQueue();
    return state;
}

SurfaceState SurfaceState::ForEffect(const Material* material) {
    SurfaceState state = FromMaterial(material);
    state.lit = false;
    state.cull = 0;
    if (material == nullptr || !material->HasInt("_SrcBlend")) {
        state.srcBlend = 5;   // source alpha
        state.dstBlend = 10;  // one minus source alpha
        state.zWrite = false;
        state.queue = 3000;
    }
    return state;
}

unsigned GlBlendFactor(int code) {
    switch (code) {
        case 0:
            return GL_ZERO;
        case 1:
            return GL_ONE;
        case 2:
            return GL_DST_COLOR;
        case 3:
            return GL_SRC_COLOR;
        case 4:
            return GL_ONE_MINUS_DST_COLOR;
        case 5:
            return GL_SRC_ALPHA;
        case 6:
            return GL_ONE_MINUS_SRC_COLOR;
        case 7:
            return GL_DST_ALPHA;
        case 8:
            return GL_ONE_MINUS_DST_ALPHA;
        case 9:
            return GL_SRC_ALPHA_SATURATE;
        case 10:
            return GL_ONE_MINUS_SRC_ALPHA;
        default:
            return GL_ONE;
    }
}

Color MainColorOf(const Material* material) {
    return material != nullptr ? material->MainColor() : Color(1.0f);
}

Color ShadeColorOf(const Material* material) {
    if (material != nullptr && material->HasColor("_SColor")) {
        Color shade = material->GetColor("_SColor");
        shade.a = material->MainColor().a;  // fading the main colour fades the whole surface
        return shade;
    }
    const Color main = MainColorOf(material);
    return Color(Vector3(main) * 0.6f, main.a);
}

}  // namespace engine
