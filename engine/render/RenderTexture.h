#pragma once
// An off-screen target a camera renders into (colour RGBA8 with a depth buffer), shown by
// raw images and materials like any texture. Its pixels live only on the GPU, so Pixels()
// is empty; the renderer's ReadPixels copies them back.

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture final : public Texture {
public:
    RenderTexture(int width = 512, int height = 512, int depthBits = 24);

    int DepthBits() const { return _depthBits; }  // 0, 16 or 24
    bool IsRenderTarget() const override { return true; }

    // The frame a camera last rendered into it; 0 when never.
    uint64_t RenderedFrame() const { return _renderedFrame; }
    void MarkRendered(uint64_t frame) { _renderedFrame = frame; }

private:
    int _depthBits = 24;
    uint64_t _renderedFrame = 0;
};

}  // namespace engine
