#pragma once
// The running program: build flavour, version, frame rate target, quitting and where its
// data and content live.

#include <string>

namespace engine {

class Application {
public:
    static bool IsDevelopmentBuild();
    static void SetIsDevelopmentBuild(bool development);  // tests of release behaviour
    static const char* Version();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static void Quit();
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& ContentPath();
    static void SetContentPath(std::string path);
};

}  // namespace engine
