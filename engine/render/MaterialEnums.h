#pragma once
// How a material blends and when it draws, by name. Materials store the numbers (in
// _SrcBlend / _DstBlend and the render queue, and so do material files); code names them.

namespace engine {

// A blend factor, as a material's _SrcBlend or _DstBlend holds it.
enum class BlendFactor : int {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

// Lower queues draw first; from Transparent up, draws are blended and sorted back to
// front. A material may also hold any number in between.
enum class RenderQueue : int {
    FromShader = -1,  // a material's default: its shader's own, Geometry
    Geometry = 2000,
    AlphaTest = 2450,
    Transparent = 3000,
};

}  // namespace engine
