#include "engine/render/RenderTexture.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height, Color(0.0f)), _depthBits(depthBits) {}

}  // namespace engine
