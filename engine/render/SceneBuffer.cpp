/*
 * Keeps an offscreen colour and depth buffer in step with the requested size and sample count, and
 * copies the finished picture to the screen. Prepare runs first each frame; only when it returns
 * true is there a buffer to draw into and for Present to copy. With multisampling a second,
 * single-sampled framebuffer stands between, because samples must be resolved before the picture
 * can be stretched.
 */
#include "engine/render/SceneBuffer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GlFunctions.h"

namespace engine {

SceneBuffer::~SceneBuffer() {
    Release();
}

// Zeroing the names and sizes lets Prepare and the destructor call this repeatedly;
// glDeleteRenderbuffers ignores zeros.
void SceneBuffer::Release() {
    if (_framebuffer != 0) glDeleteFramebuffers(1, &_framebuffer);
    if (_resolveFramebuffer != 0) glDeleteFramebuffers(1, &_resolveFramebuffer);
    const GLuint renderbuffers[] = {_color, _depth, _resolveColor};
    glDeleteRenderbuffers(3, renderbuffers);
    _framebuffer = _color = _depth = _resolveFramebuffer = _resolveColor = 0;
    _width = _height = _samples = 0;
}

bool SceneBuffer::Prepare(int screenWidth, int screenHeight, float renderScale, int samples) {
    const float scale = std::clamp(renderScale, 0.25f, 1.0f);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Clamped before the comparison with _samples, so asking for 16 where the driver allows 8
    // settles at 8 and does not rebuild the buffers every frame.
    samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
    if (scale >= 1.0f && samples <= 1) {
        // Full size without multisampling needs no buffer, so the memory is given back.
        if (_framebuffer != 0) Release();
        return false;
    }
    // Rounded to the nearest pixel, 1366 * 0.75 = 1024.5 giving 1025, and at least 1, since a
    // zero-sized attachment leaves the framebuffer incomplete.
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(screenWidth) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(screenHeight) * scale)));
    if (_framebuffer != 0 && width == _width && height == _height && samples == _samples) return true;
    Release();
    _width = width;
    _height = height;
    _samples = samples;
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_color);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    if (samples > 1) {
        glGenFramebuffers(1, &_resolveFramebuffer);
        glGenRenderbuffers(1, &_resolveColor);
        glBindRenderbuffer(GL_RENDERBUFFER, _resolveColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolveColor);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void SceneBuffer::Present(int screenWidth, int screenHeight) {
    glDisable(GL_SCISSOR_TEST);
    unsigned source = _framebuffer;
    if (_resolveFramebuffer != 0) {
        // A multisampled buffer resolves only into one of its own size and format.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFramebuffer);
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = _resolveFramebuffer;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool sameSize = _width == screenWidth && _height == screenHeight;
    // Equal sizes copy pixel for pixel; otherwise linear filtering smooths the stretch. Depth
    // stays behind.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
