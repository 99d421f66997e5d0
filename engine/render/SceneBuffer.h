#pragma once
// Where the screen's cameras draw when the quality level asks for a lower render scale or
// for multisampling: an offscreen colour and depth buffer of the scaled size, resolved and
// stretched onto the screen before the UI draws at full size. At scale 1 without
// multisampling the cameras draw straight to the screen and this holds nothing.
// Internal to the renderer; needs a current GL context.

namespace engine {

class SceneBuffer {
public:
    SceneBuffer() = default;
    ~SceneBuffer();
    SceneBuffer(const SceneBuffer&) = delete;
    SceneBuffer& operator=(const SceneBuffer&) = delete;

    // Sizes the buffers for a screen of width x height; false when none is needed.
    bool Prepare(int screenWidth, int screenHeight, float renderScale, int samples);
    unsigned Framebuffer() const { return _framebuffer; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Copies the drawn scene onto the default framebuffer's whole screen.
    void Present(int screenWidth, int screenHeight);

private:
    void Release();

    unsigned _framebuffer = 0;
    unsigned _color = 0;
    unsigned _depth = 0;
    unsigned _resolveFramebuffer = 0;  // multisampled scenes resolve here first
    unsigned _resolveColor = 0;
    int _width = 0;
    int _height = 0;
    int _samples = 0;
};

}  // namespace engine
