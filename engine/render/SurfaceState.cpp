/*
 * Reads a material's properties and keywords into a plain SurfaceState that can be compared and
 * sorted, and maps its blend factors to GL values. ForEffect builds on FromMaterial and then
 * overrides what strips and particles need. The colours are fetched apart from the state, so
 * materials that differ only in colour can still have equal states.
 */
#include "engine/render/SurfaceState.h"

#include "engine/render/GlFunctions.h"
#include "engine/render/Material.h"

namespace engine {

SurfaceState SurfaceState::FromMaterial(const Material* material) {
    SurfaceState state;
    if (material == nullptr) return state;
    const std::string& shader = material->Shader();
    // rfind from position 0 can match only at the start, so this is a prefix test.
    state.lit = shader.rfind("Unlit", 0) != 0 && shader.rfind("Particles", 0) != 0;
    // Each property the material lacks leaves the struct's default in place.
    if (material->HasInt("_SrcBlend"))
        state.srcBlend = static_cast<BlendFactor>(material->GetInt("_SrcBlend"));
    if (material->HasInt("_DstBlend"))
        state.dstBlend = static_cast<BlendFactor>(material->GetInt("_DstBlend"));
    if (material->HasInt("_ZWrite")) state.zWrite = material->GetInt("_ZWrite") != 0;
    if (material->HasInt("_Cull")) state.cull = material->GetInt("_Cull");
    state.alphaTest = material->IsKeywordEnabled("_ALPHATEST_ON");
    if (material->HasFloat("_Cutoff")) state.cutoff = material->GetFloat("_Cutoff");
    state.premultiply = material->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON");
    // A borrowed pointer, compared by address in the state's key.
    state.texture = material->MainTexture();
    state.queue = material->EffectiveRenderQueue();
    return state;
}

SurfaceState SurfaceState::ForEffect(const Material* material) {
    SurfaceState state = FromMaterial(material);
    state.lit = false;
    state.cull = 0;
    // A material that sets its own source blend keeps its blending, depth writes and queue.
    // Without one, all four are replaced, even a destination blend the material did set.
    if (material == nullptr || !material->HasInt("_SrcBlend")) {
        state.srcBlend = BlendFactor::SrcAlpha;
        state.dstBlend = BlendFactor::OneMinusSrcAlpha;
        state.zWrite = false;
        state.queue = static_cast<int>(RenderQueue::Transparent);
    }
    return state;
}

unsigned GlBlendFactor(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero:
            return GL_ZERO;
        case BlendFactor::One:
            return GL_ONE;
        case BlendFactor::DstColor:
            return GL_DST_COLOR;
        case BlendFactor::SrcColor:
            return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstColor:
            return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha:
            return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha:
            return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::SrcAlphaSaturate:
            return GL_SRC_ALPHA_SATURATE;
        case BlendFactor::OneMinusSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        // Factors are cast from material integers unchecked, so a value outside the enum ends
        // here.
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
    // With no shade colour set, a main colour of (1, 0.5, 0) gives (0.6, 0.3, 0) with its alpha
    // kept.
    const Color main = MainColorOf(material);
    return Color(Vector3(main) * 0.6f, main.a);
}

}  // namespace engine
