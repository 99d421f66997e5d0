/*
 * Loads libEGL on a second thread, initialises a surfaceless display there and releases both on
 * destruction. The join is the only synchronisation: the thread writes _library and _display, and
 * the destructor reads them once it has ended.
 */
#include "engine/render/GlDriverPreload.h"

#include <SDL_egl.h>
#include <dlfcn.h>

#include "engine/render/DriverAllocations.h"

namespace engine {

namespace {

template <typename Function>
Function Find(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

GlDriverPreload::GlDriverPreload() : _thread([this] { Load(); }) {}

GlDriverPreload::~GlDriverPreload() {
    _thread.join();
    // A display is stored only after the library has loaded, so a non-null display means the
    // handle is usable.
    const auto terminate =
        _display != nullptr ? Find<PFNEGLTERMINATEPROC>(_library, "eglTerminate") : nullptr;
    if (terminate != nullptr) {
        const DriverAllocations driver;
        terminate(_display);
    }
    // Comes last because terminate points into this library.
    if (_library != nullptr) dlclose(_library);
}

void GlDriverPreload::Load() {
    const DriverAllocations driver;
    // RTLD_NOW resolves the symbols here, on this thread, instead of at their first call;
    // RTLD_LOCAL keeps them out of other libraries' lookups.
    _library = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (_library == nullptr) return;
    const auto getProcAddress = Find<PFNEGLGETPROCADDRESSPROC>(_library, "eglGetProcAddress");
    const auto initialize = Find<PFNEGLINITIALIZEPROC>(_library, "eglInitialize");
    if (getProcAddress == nullptr || initialize == nullptr) return;
    // An extension function, so it is asked of EGL itself; dlsym need not find it among the
    // exports.
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(getProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) return;
    // Without a surface the display needs no window system, yet it loads the same driver
    // for the same device as the window's display will.
    const EGLDisplay display =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY && initialize(display, nullptr, nullptr) == EGL_TRUE) _display = display;
}

}  // namespace engine
