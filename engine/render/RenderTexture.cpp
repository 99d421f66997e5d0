/*
 * Builds a texture without CPU pixels and records its depth bits.
 */
#include "engine/render/RenderTexture.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height, GpuOnly{}), _depthBits(depthBits) {}

}  // namespace engine
