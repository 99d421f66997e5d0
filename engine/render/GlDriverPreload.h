#pragma once
// Loads the GL driver on a thread of its own while SDL opens the display. The driver and
// the software rasteriser's compiler (LLVM) take some 20 ms to load and relocate, and
// nothing needs them before SDL's own EGL display starts, so a windowed start does both at
// once. The preload keeps an EGL display of its own, without a surface, for as long as the
// object lives: by the time it goes, SDL's display holds the driver. Internal to the window.

#include <thread>

namespace engine {

class GlDriverPreload {
public:
    GlDriverPreload();   // starts the load; without EGL it finds nothing to load
    ~GlDriverPreload();  // waits for the load to end and lets the preload's display go
    GlDriverPreload(const GlDriverPreload&) = delete;
    GlDriverPreload& operator=(const GlDriverPreload&) = delete;

private:
    void Load();  // on the preload's thread

    void* _library = nullptr;  // libEGL
    void* _display = nullptr;  // an initialised EGLDisplay, or null
    std::thread _thread;       // last: it starts once the fields above are set
};

}  // namespace engine
