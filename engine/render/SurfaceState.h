#pragma once
// The GL state a material asks for: lighting, blend factors (the engine's blend codes in
// _SrcBlend / _DstBlend), depth writes (_ZWrite), face culling (_Cull), alpha test and
// premultiplication (keywords), its main texture and its render queue. Draws with equal
// states of one mesh are batched into one instanced draw. Internal to the renderer.

#include <tuple>

#include "engine/math/Math.h"

namespace engine {

class Material;
class Texture;

struct SurfaceState {
    bool lit = true;
    int srcBlend = 1;  // one
    int dstBlend = 0;  // zero
    bool zWrite = true;
    int cull = 2;  // 0 off, 1 front, 2 back
    bool alphaTest = false;
    float cutoff = 0.5f;
    bool premultiply = false;
    const Texture* texture = nullptr;
    int queue = 2000;

    // A null material draws the default: lit white.
    static SurfaceState FromMaterial(const Material* material);
    // Lines, trails and particles: unlit, blended over what is behind, both faces.
    static SurfaceState ForEffect(const Material* material);

    bool Transparent() const { return queue >= 3000; }
    bool Blends() const { return !(srcBlend == 1 && dstBlend == 0); }
    auto Key() const {
        return std::tie(queue, lit, srcBlend, dstBlend, zWrite, cull, alphaTest, cutoff, premultiply,
                        texture);
    }
    bool operator==(const SurfaceState& other) const { return Key() == other.Key(); }
    bool operator<(const SurfaceState& other) const { return Key() < other.Key(); }
};

unsigned GlBlendFactor(int code);  // the engine's blend code as a GL factor

// The material's main and shade colours as the toon shader takes them; the shade defaults
// to a darker main colour.
Color MainColorOf(const Material* material);
Color ShadeColorOf(const Material* material);

}  // namespace engine
