/*
 * Every SDL function defined here except SDL_SetHint asks FindSdlFunction for its target on its
 * first call and keeps the answer, found or null, in a static, so later calls skip both the lookup
 * and the mutex. FindSdlFunction goes through the one Library object, which tries dlopen once and
 * remembers the outcome. SDL_SetHint goes to that object directly: the hint waits in a list while
 * there is no handle and is passed straight on once there is one. Asking IsSdlLoaded or setting a
 * hint leaves the library closed.
 */
#include "engine/platform/SdlLibrary.h"

#include <SDL.h>
#include <dlfcn.h>

#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace {

// SDL 2's ABI name: any SDL 2 release opens under it.
constexpr const char* LIBRARY_NAME = "libSDL2-2.0.so.0";

using SetHintFunction = SDL_bool (*)(const char*, const char*);

// Holds the single dlopen handle and what surrounds it: the failure text and the waiting hints.
// Each public member function that touches this state takes the mutex, so threads making their
// first SDL calls together share one attempt to open.
class Library {
public:
    static Library& Instance() {
        // A function-local static is built on first use and by one thread only, so a forwarder
        // works even when called from another file's static initialiser.
        static Library library;
        return library;
    }

    void* Handle() {
        const std::lock_guard lock(_mutex);
        // Tests the attempt, not the handle: after a failed dlopen the handle is still null, and
        // testing that would search for the library again on each lookup.
        if (!_tried) Open();
        return _handle;
    }
    bool IsLoaded() {
        const std::lock_guard lock(_mutex);
        return _handle != nullptr;
    }
    const char* Error() {
        const std::lock_guard lock(_mutex);
        // The pointer outlives the lock because the text is written only inside Open, which runs
        // once.
        return _error.c_str();
    }

    // Before the library is open a hint is kept, so setting one never opens it.
    SDL_bool SetHint(const char* name, const char* value) {
        const std::lock_guard lock(_mutex);
        if (_handle == nullptr) {
            // SDL_TRUE here means stored, not accepted by SDL. The strings are copied, so the
            // caller's buffers may go away, and a null value becomes empty text because
            // std::string cannot be built from a null pointer.
            _hints.emplace_back(name, value != nullptr ? value : "");
            return SDL_TRUE;
        }
        return _setHint(name, value);
    }

private:
    // Runs with the mutex already held by Handle. The mutex is not recursive, so nothing in here
    // may call Handle, SetHint or SDL_SetHint.
    void Open() {
        _tried = true;
        // RTLD_NOW resolves the library's functions at once, so an unresolved one fails here
        // instead of at some later call. RTLD_LOCAL keeps SDL's symbols out of the lookups of
        // libraries loaded afterwards.
        _handle = dlopen(LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
        if (_handle == nullptr) {
            // dlerror clears its message as it returns it, so it is read once, right after the
            // failure, and may be null.
            const char* reason = dlerror();
            _error =
                std::string("cannot load ") + LIBRARY_NAME + ": " + (reason != nullptr ? reason : "unknown");
            return;
        }
        _setHint = reinterpret_cast<SetHintFunction>(dlsym(_handle, "SDL_SetHint"));
        // Replayed in the order they were set: a name set to 1 and then to 2 reaches SDL as 1,
        // then 2. This finishes before Handle returns, so no forwarder can have its target yet.
        for (const auto& [name, value] : _hints)
            _setHint(name.c_str(), value.c_str());
        _hints.clear();
    }

    std::mutex _mutex;
    bool _tried = false;
    void* _handle = nullptr;
    std::string _error;
    SetHintFunction _setHint = nullptr;
    std::vector<std::pair<std::string, std::string>> _hints;  // set before the library opened
};

// Looks a function up in SDL, opening it first; null when it cannot be opened.
void* FindSdlFunction(const char* name) {
    // The search starts from the handle, so it finds SDL's own function and not the forwarder of
    // the same name in this program. The handle is never closed, which keeps the pointers held by
    // the forwarders valid.
    void* handle = Library::Instance().Handle();
    return handle != nullptr ? dlsym(handle, name) : nullptr;
}

}  // namespace

bool IsSdlLoaded() {
    return Library::Instance().IsLoaded();
}

const char* SdlLibraryName() {
    return LIBRARY_NAME;
}

}  // namespace engine

// The forwarders, with SDL's own declarations (SDL.h) and linkage. Each looks its target up
// once; without the library a call does nothing and returns zero, except where noted.
#define CHOPPER_SDL_FORWARD(Result, Name, Parameters, Arguments)                                      \
    extern "C" Result Name Parameters {                                                               \
        static const auto target = reinterpret_cast<decltype(&Name)>(engine::FindSdlFunction(#Name)); \
        return target != nullptr ? target Arguments : std::type_identity_t<Result>();                 \
    }

// Written by hand because the macro would open the library just to store a hint.
extern "C" SDL_bool SDL_SetHint(const char* name, const char* value) {
    return engine::Library::Instance().SetHint(name, value);
}

// Every use of SDL starts here, so this is where a missing library shows.
extern "C" int SDL_InitSubSystem(Uint32 flags) {
    static const auto target =
        reinterpret_cast<decltype(&SDL_InitSubSystem)>(engine::FindSdlFunction("SDL_InitSubSystem"));
    // SDL reports success here as 0, so the macro's zero result would pass a missing library off
    // as a working one.
    return target != nullptr ? target(flags) : -1;
}

// The lookup comes first, so even when this is the first SDL call the open has been tried and the
// failure text is filled in before it is read.
extern "C" const char* SDL_GetError(void) {
    static const auto target =
        reinterpret_cast<decltype(&SDL_GetError)>(engine::FindSdlFunction("SDL_GetError"));
    return target != nullptr ? target() : engine::Library::Instance().Error();
}

// Without the library, SDL_PollEvent gives int(), which is 0, SDL's answer for an empty queue, so
// an event loop simply ends. The type_identity_t wrapper lets the same expression serve pointer
// results, where SDL_Window*() would not parse, and void.
CHOPPER_SDL_FORWARD(void, SDL_QuitSubSystem, (Uint32 flags), (flags))
CHOPPER_SDL_FORWARD(int, SDL_PollEvent, (SDL_Event * event), (event))

CHOPPER_SDL_FORWARD(SDL_Window*, SDL_CreateWindow,
                    (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags))
CHOPPER_SDL_FORWARD(void, SDL_DestroyWindow, (SDL_Window * window), (window))
CHOPPER_SDL_FORWARD(SDL_Window*, SDL_GetWindowFromID, (Uint32 id), (id))
CHOPPER_SDL_FORWARD(void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
CHOPPER_SDL_FORWARD(int, SDL_GetWindowDisplayIndex, (SDL_Window * window), (window))
CHOPPER_SDL_FORWARD(int, SDL_GetDisplayDPI, (int displayIndex, float* ddpi, float* hdpi, float* vdpi),
                    (displayIndex, ddpi, hdpi, vdpi))

CHOPPER_SDL_FORWARD(int, SDL_GL_LoadLibrary, (const char* path), (path))
CHOPPER_SDL_FORWARD(int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value))
CHOPPER_SDL_FORWARD(SDL_GLContext, SDL_GL_CreateContext, (SDL_Window * window), (window))
CHOPPER_SDL_FORWARD(void, SDL_GL_DeleteContext, (SDL_GLContext context), (context))
CHOPPER_SDL_FORWARD(int, SDL_GL_MakeCurrent, (SDL_Window * window, SDL_GLContext context), (window, context))
CHOPPER_SDL_FORWARD(int, SDL_GL_SetSwapInterval, (int interval), (interval))
CHOPPER_SDL_FORWARD(void, SDL_GL_SwapWindow, (SDL_Window * window), (window))
CHOPPER_SDL_FORWARD(void*, SDL_GL_GetProcAddress, (const char* proc), (proc))
CHOPPER_SDL_FORWARD(void, SDL_GL_GetDrawableSize, (SDL_Window * window, int* w, int* h), (window, w, h))

CHOPPER_SDL_FORWARD(SDL_RWops*, SDL_RWFromFile, (const char* file, const char* mode), (file, mode))
CHOPPER_SDL_FORWARD(SDL_AudioSpec*, SDL_LoadWAV_RW,
                    (SDL_RWops * source, int freeSource, SDL_AudioSpec* spec, Uint8** buffer, Uint32* length),
                    (source, freeSource, spec, buffer, length))
CHOPPER_SDL_FORWARD(void, SDL_FreeWAV, (Uint8 * buffer), (buffer))
CHOPPER_SDL_FORWARD(int, SDL_BuildAudioCVT,
                    (SDL_AudioCVT * cvt, SDL_AudioFormat sourceFormat, Uint8 sourceChannels, int sourceRate,
                     SDL_AudioFormat targetFormat, Uint8 targetChannels, int targetRate),
                    (cvt, sourceFormat, sourceChannels, sourceRate, targetFormat, targetChannels, targetRate))
CHOPPER_SDL_FORWARD(int, SDL_ConvertAudio, (SDL_AudioCVT * cvt), (cvt))
CHOPPER_SDL_FORWARD(SDL_AudioDeviceID, SDL_OpenAudioDevice,
                    (const char* device, int capture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                     int allowedChanges),
                    (device, capture, desired, obtained, allowedChanges))
CHOPPER_SDL_FORWARD(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID device, int pause), (device, pause))
CHOPPER_SDL_FORWARD(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID device), (device))
CHOPPER_SDL_FORWARD(void, SDL_LockAudioDevice, (SDL_AudioDeviceID device), (device))
CHOPPER_SDL_FORWARD(void, SDL_UnlockAudioDevice, (SDL_AudioDeviceID device), (device))

CHOPPER_SDL_FORWARD(int, SDL_NumJoysticks, (void), ())
CHOPPER_SDL_FORWARD(SDL_bool, SDL_IsGameController, (int joystickIndex), (joystickIndex))
CHOPPER_SDL_FORWARD(SDL_GameController*, SDL_GameControllerOpen, (int joystickIndex), (joystickIndex))
CHOPPER_SDL_FORWARD(void, SDL_GameControllerClose, (SDL_GameController * controller), (controller))
CHOPPER_SDL_FORWARD(int, SDL_GameControllerRumble,
                    (SDL_GameController * controller, Uint16 low, Uint16 high, Uint32 milliseconds),
                    (controller, low, high, milliseconds))
