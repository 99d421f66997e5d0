#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/DriverAllocations.h"
#include "engine/render/GlDriverPreload.h"
#include "engine/render/GlFunctions.h"
#include "engine/render/Renderer.h"
#include "engine/services/SystemInfo.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>

// Software GL's compiler (LLVM) keeps allocations until exit, some on the driver's own
// threads, out of reach of DriverAllocations; they are not ours to report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libLLVM\nleak:libgallium\nleak:_dri.so\n";
}

// The GL driver's libraries are loaded at run time, so their thread-locals live in blocks
// glibc allocates on first use, here from the sanitizer's heap. This toolchain's leak check
// takes such a block that starts 16 bytes into a page for an old glibc's layout, reads the
// heap's own chunk header as the block's bounds, and its tracer dies scanning them (exit 1,
// "Tracer caught signal 11") in whichever run the allocations happen to fall that way. The
// blocks are heap chunks reached through the thread's own pointers, so the check still
// scans them without following the driver's calls.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The GL driver unloads itself at exit, before the leak check; pinned, its frames keep
// their names for the suppressions above.
void PinGlDriverModules() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (name != nullptr &&
                (std::strstr(name, "libLLVM") != nullptr || std::strstr(name, "_dri.so") != nullptr ||
                 std::strstr(name, "libgallium") != nullptr)) {
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

// The leak check at exit stops every thread to scan it; software GL's rasterizer threads
// and its shader-cache writer thread make that tracer crash (the rasterizer every time on
// a two-core machine, the cache writer when a quit signal lands while it writes).
// Sanitizer builds rasterize on the calling thread and keep no shader cache, unless told
// otherwise.
void KeepSoftwareGlOnOneThread() {
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
}
#else
void PinGlDriverModules() {}
void KeepSoftwareGlOnOneThread() {}
#endif

// SDL video, and with it the GL library, starts once and stays up for the process:
// drivers keep process-wide state, and unloading and reloading them for each window
// (tests make many) costs time and leaks inside the driver. The first window picks the
// video driver.
void StartVideo(bool headless) {
    static bool started = false;
    if (started) return;
    KeepSoftwareGlOnOneThread();
    // X's input method parses the locale's whole compose table when SDL opens it, a good part
    // of a windowed start. Nothing in the game composes characters (its one text field takes
    // coin counts), so it gets an empty table unless the player names one.
    if (!headless) setenv("XCOMPOSEFILE", "/dev/null", 0);
    // On X, SDL's GLX path makes and drops a context of its own to read the driver's
    // extensions before the game's; its EGL path does not, which spares a windowed start
    // some 20 ms on software GL. Without EGL the window falls back to GLX.
    if (!headless) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // A window's display takes SDL some 10 ms to open; the driver loads meanwhile.
    std::optional<GlDriverPreload> preload;
    if (!headless) preload.emplace();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw RenderError(std::string("cannot start SDL video") + (headless ? " (offscreen driver)" : "") +
                          ": " + SDL_GetError());
    }
    bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!loaded && !headless) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    }
    if (!loaded) throw RenderError(std::string("cannot load OpenGL: ") + SDL_GetError());
    started = true;
}

}  // namespace

Window::Window(const WindowOptions& options) : _headless(options.headless) {
    const DriverAllocations driver;
    StartVideo(_headless);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!_headless) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (_window == nullptr) {
        throw RenderError("cannot open a " + std::to_string(options.width) + "x" +
                          std::to_string(options.height) + " window: " + SDL_GetError());
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(_window);
        throw RenderError("cannot create an OpenGL 3.3 core context: " + error);
    }
    SDL_GL_MakeCurrent(_window, _context);
    const std::string missing = LoadGlFunctions(SDL_GL_GetProcAddress);
    if (!missing.empty()) {
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        throw RenderError("the OpenGL driver has no " + missing);
    }
    PinGlDriverModules();
    // Vsync where the driver offers it; the app's frame cap covers the rest.
    if (options.vsync && !_headless) SDL_GL_SetSwapInterval(1);
    if (_headless) SDL_GL_SetSwapInterval(0);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _glRenderer = renderer != nullptr ? renderer : "unknown";
    DescribeGraphicsDevice(_glRenderer);
    Log::Info("Window: " + std::to_string(DrawableWidth()) + "x" + std::to_string(DrawableHeight()) + " on " +
              _glRenderer + (_headless ? " (offscreen)" : ""));
    UpdateScreen();
}

bool Window::IsSoftwareRasteriser(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 7> NAMES = {
        "llvmpipe",    "softpipe",     "swrast",     "software rasterizer",
        "swiftshader", "basic render", "null device"};
    return std::any_of(NAMES.begin(), NAMES.end(),
                       [&](std::string_view part) { return lower.find(part) != std::string::npos; });
}

// What the GL driver tells of the device, for the machine rating: shader level 50 (model
// 5.0) from GL 4.3 with compute, 40 from GL 3.3; memory where the driver reports it.
void Window::DescribeGraphicsDevice(const std::string& rendererName) {
    GraphicsDeviceInfo info;
    info.deviceName = rendererName;
    const int version = GlVersion();
    info.shaderLevel = version >= 43 ? 50 : version >= 40 ? 46 : version >= 33 ? 40 : 30;
    if (HasGlExtension("GL_NVX_gpu_memory_info")) {
        GLint kilobytes = 0;
        glGetIntegerv(0x9047, &kilobytes);  // GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX
        info.memoryMb = kilobytes / 1024;
    } else if (HasGlExtension("GL_ATI_meminfo")) {
        GLint free[4] = {0, 0, 0, 0};
        glGetIntegerv(0x87FC, free);  // GL_TEXTURE_FREE_MEMORY_ATI
        info.memoryMb = free[0] / 1024;
    }
    SystemInfo::SetGraphics(info);
}

Window::~Window() {
    const DriverAllocations driver;
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
}

int Window::DrawableWidth() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return width;
}

int Window::DrawableHeight() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return height;
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(_window);
}

void Window::UpdateScreen() const {
    Screen::SetSize(DrawableWidth(), DrawableHeight());
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f)
        Screen::SetDpi(dpi);
}

void Window::PumpEvents(Engine& engine, const std::function<void(const SDL_Event&)>& forward) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) engine.RequestQuit();
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (!_paused) {
                        _paused = true;
                        Log::Info("Window: focus lost, pausing");
                        engine.NotifyApplicationPause(true);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    if (_paused) {
                        _paused = false;
                        Log::Info("Window: focus back, resuming");
                        engine.NotifyApplicationPause(false);
                    }
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateScreen();
                    break;
                default:
                    break;
            }
        }
        if (forward) forward(event);
    }
}

}  // namespace engine
