/*
 * Keeps one process-wide platform value, first set to the one the build targets. SetCurrent swaps
 * it, Reset puts the build's own back, and the queries answer from whichever is in force.
 */
#include "engine/services/Platform.h"

namespace engine {

namespace {

// A target that is neither Windows nor Apple counts as Linux.
constexpr RuntimePlatform BUILT_FOR =
#if defined(_WIN32)
    RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    RuntimePlatform::OSXPlayer;
#else
    RuntimePlatform::LinuxPlayer;
#endif

RuntimePlatform& State() {
    static RuntimePlatform platform = BUILT_FOR;
    return platform;
}

}  // namespace

RuntimePlatform Platform::Current() {
    return State();
}

bool Platform::IsMobile() {
    return State() == RuntimePlatform::Android || State() == RuntimePlatform::IPhonePlayer;
}

const char* Platform::Name() {
    switch (State()) {
        case RuntimePlatform::LinuxPlayer:
            return "Linux";
        case RuntimePlatform::WindowsPlayer:
            return "Windows";
        case RuntimePlatform::OSXPlayer:
            return "macOS";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "iPhone";
    }
    // Reached by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

void Platform::SetCurrent(RuntimePlatform platform) {
    State() = platform;
}

void Platform::Reset() {
    State() = BUILT_FOR;
}

}  // namespace engine
