/*
 * Holds process-wide settings in one lazily made state object that the static getters and setters
 * share, and passes Quit on to the running engine.
 */
#include "engine/core/Application.h"

#include <string>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct ApplicationState {
#ifdef CHOPPER_DEVELOPMENT_BUILD
    bool developmentBuild = true;
#else
    bool developmentBuild = false;
#endif
    int targetFrameRate = 60;
    std::string persistentDataPath = ".";
    std::string contentPath = CHOPPER_SOURCE_CONTENT_DIR;
};

// The state is built at the first call, so it is ready even when another file's static initialiser
// asks for it.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

}  // namespace

bool Application::IsDevelopmentBuild() {
    return State().developmentBuild;
}
void Application::SetIsDevelopmentBuild(bool development) {
    State().developmentBuild = development;
}
const char* Application::Version() {
    return CHOPPER_VERSION;
}
int Application::TargetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    // Stored as given, with no range check.
    State().targetFrameRate = framesPerSecond;
}
void Application::Quit() {
    Engine::Instance().RequestQuit();
}
// The reference is to the shared string, so a later SetPersistentDataPath changes what its holder
// sees.
const std::string& Application::PersistentDataPath() {
    return State().persistentDataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    State().persistentDataPath = std::move(path);
}
const std::string& Application::ContentPath() {
    return State().contentPath;
}
void Application::SetContentPath(std::string path) {
    State().contentPath = std::move(path);
}

}  // namespace engine
