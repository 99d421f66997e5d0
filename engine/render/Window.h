#pragma once
// The game's window and its OpenGL 3.3 core context (SDL2). Headless runs
// make the same context through SDL's offscreen video driver (EGL, software GL on a
// machine without a GPU), so everything draws and screenshots work with no display.

#include <functional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;

struct WindowOptions {
    int width = 540;  // pixels, portrait by default
    int height = 1170;
    bool headless = false;
    bool vsync = true;
    std::string title = "Chopper";
};

class Window {
public:
    explicit Window(const WindowOptions& options);  // throws RenderError when no context can be made
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool IsHeadless() const { return _headless; }
    int DrawableWidth() const;  // pixels of the GL framebuffer (high-DPI aware)
    int DrawableHeight() const;
    void SwapBuffers();
    const std::string& GlRenderer() const { return _glRenderer; }  // the GL implementation's name
    bool IsSoftwareRasterised() const { return IsSoftwareRasteriser(_glRenderer); }
    // Whether a GL renderer's (or the graphics device's) name is a rasteriser on the
    // processor: Mesa's llvmpipe, softpipe and swrast, SwiftShader, Windows' fallback, and
    // the null device of a run without GL.
    static bool IsSoftwareRasteriser(const std::string& name);

    // Reads every pending event: closing asks the engine to quit, focus loss and
    // minimising notify pause (true, then false on return), a resize updates Screen.
    // Every event is then handed to `forward` (the input system).
    void PumpEvents(Engine& engine, const std::function<void(const SDL_Event&)>& forward);

private:
    static void DescribeGraphicsDevice(const std::string& rendererName);  // into SystemInfo
    void UpdateScreen() const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _headless = false;
    bool _paused = false;
    std::string _glRenderer;
};

}  // namespace engine
