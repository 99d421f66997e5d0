#include "app/App.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/RunReport.h"
#include "engine/EngineSetup.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "game/GameTypes.h"
#include "game/debug/DebugMenuController.h"

namespace app {

namespace fs = std::filesystem;

namespace {

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

// The data folder is where progress lives; failing to make it must not stop play, only
// durability, so it is reported and the game runs on.
void PrepareDataDir(const std::string& dataDir) {
    std::error_code error;
    fs::create_directories(dataDir, error);
    if (error) {
        std::cerr << "chopper: cannot create the data folder " << dataDir << ": " << error.message()
                  << "; progress will not be saved\n";
        return;
    }
    const std::string logPath = (fs::path(dataDir) / "chopper.log").string();
    if (!engine::Log::OpenFile(logPath)) std::cerr << "chopper: cannot write the log " << logPath << "\n";
}

}  // namespace

int RunApp(const AppOptions& given) {
    AppOptions options = given;
    if (!options.headless && !HasDisplay()) {
        std::cout << "No display found: running a short headless demo instead.\n";
        options.headless = true;
        if (!options.frames && !options.gameSeconds) options.gameSeconds = 20.0;
    }
    PrepareDataDir(options.dataDir);

    try {
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        engine::EngineOptions engineOptions;
        engineOptions.contentPath = options.contentDir;
        engineOptions.dataPath = options.dataDir;
        engineOptions.headless = options.headless;
        engineOptions.seed = options.seed;
        std::unique_ptr<engine::Engine> engine = engine::CreateEngine(engineOptions);
        if (options.sendAnalytics) game::DebugMenuController::SetSendAnalyticsEvent(true);
        engine::RunStartupHooks();
        if (!engine->GetSystem<engine::AssetDatabase>()->SceneExists(options.scene)) {
            std::cerr << "chopper: --scene " << options.scene << ": no such scene in " << options.contentDir
                      << "/scenes\n";
            return 2;
        }
        if (!options.inputScript.empty())
            engine->GetSystem<engine::InputSystem>()->SetScript(engine::LoadInputScript(options.inputScript));
        engine::Log::Info("chopper " + std::string(engine::Application::Version()) + " starting scene " +
                          options.scene);
        engine->LoadSceneNow(options.scene);

        int64_t frames = 0;
        while (!engine->QuitRequested()) {
            if (options.frames && frames >= *options.frames) break;
            if (options.gameSeconds && engine->GetTime().time >= *options.gameSeconds - 1e-9) break;
            engine->Frame(static_cast<float>(options.frameDt));
            ++frames;
        }
        engine->NotifyApplicationQuit();
        engine::Log::Info("chopper stopped after " + std::to_string(frames) + " frames");
        const RunSummary summary{frames, engine->GetTime().time, engine->ActiveScene().Name()};
        if (!options.report.empty() && !WriteRunReport(options.report, summary)) {
            std::cerr << "chopper: --report " << options.report << ": cannot write the file\n";
            engine::Log::CloseFile();
            return 2;
        }
    } catch (const engine::ContentError& error) {
        std::cerr << "chopper: " << error.what() << "\n";
        engine::Log::CloseFile();
        return 2;
    }
    engine::Log::CloseFile();
    return 0;
}

}  // namespace app
