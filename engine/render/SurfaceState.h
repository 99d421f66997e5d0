#pragma once
// The GL state a material asks for: lighting, blend factors (_SrcBlend / _DstBlend), depth writes (_ZWrite),
// face culling (_Cull), alpha test and premultiplication (keywords), its main texture and its render queue.
// Draws with equal states of one mesh are batched into one instanced draw. Internal to the renderer.

#include <tuple>

#include "engine/math/Math.h"
#include "engine/render/MaterialEnums.h"

namespace engine {

class Material;
class Texture;

struct SurfaceState {
    bool lit = true;
    BlendFactor srcBlend = BlendFactor::One;
    BlendFactor dstBlend = BlendFactor::Zero;
    bool zWrite = true;
    int cull = 2;  // 0 off, 1 front, 2 back
    bool alphaTest = false;
    float cutoff = 0.5f;
    bool premultiply = false;
    const Texture* texture = nullptr;
    int queue = static_cast<int>(RenderQueue::Geometry);

    // A null material draws the default: lit white.
    static SurfaceState FromMaterial(const Material* material);
    // Lines, trails and particles: unlit, blended over what is behind, both faces.
    static SurfaceState ForEffect(const Material* material);

    bool Transparent() const { return queue >= static_cast<int>(RenderQueue::Transparent); }
    bool Blends() const { return !(srcBlend == BlendFactor::One && dstBlend == BlendFactor::Zero); }
    auto Key() const {
        return std::tie(queue, lit, srcBlend, dstBlend, zWrite, cull, alphaTest, cutoff, premultiply,
                        texture);
    }
    bool operator==(const SurfaceState& other) const { return Key() == other.Key(); }
    bool operator<(const SurfaceState& other) const { return Key() < other.Key(); }
};

unsigned GlBlendFactor(BlendFactor factor);

// The material's main and shade colours as the toon shader takes them; the shade defaults
// to a darker main colour.
Color MainColorOf(const Material* material);
Color ShadeColorOf(const Material* material);

}  // namespace engine
