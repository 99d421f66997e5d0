#pragma once
// Which platform the game runs on. This build runs on desktops, so touch code works in
// mouse mode unless touch events arrive; tests may pretend to be a phone.

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

class Platform {
public:
    static RuntimePlatform Current();
    static bool IsMobile();  // Android or iPhone
    static const char* Name();
    static void SetCurrent(RuntimePlatform platform);  // tests; reset with the process state
    static void Reset();
};

}  // namespace engine
