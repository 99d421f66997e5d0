#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/RunReport.h"
#include "engine/EngineSetup.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/ui/SafeArea.h"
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
        engineOptions.render = !options.noRender;
        engineOptions.windowWidth = options.windowWidth;
        engineOptions.windowHeight = options.windowHeight;
        std::unique_ptr<engine::Engine> engine = engine::CreateEngine(engineOptions);
        if (options.sendAnalytics) game::DebugMenuController::SetSendAnalyticsEvent(true);
        engine::RunStartupHooks();
        if (!engine->GetSystem<engine::AssetDatabase>()->SceneExists(options.scene)) {
            std::cerr << "chopper: --scene " << options.scene << ": no such scene in " << options.contentDir
                      << "/scenes\n";
            return 2;
        }
        if (!options.safeArea.empty()) engine::Screen::SetSafeArea(*engine::ParseSafeArea(options.safeArea));
        if (!options.inputScript.empty())
            engine->GetSystem<engine::InputSystem>()->SetScript(engine::LoadInputScript(options.inputScript));
        engine::Log::Info("chopper " + std::string(engine::Application::Version()) + " starting scene " +
                          options.scene);
        engine->LoadSceneNow(options.scene);

        engine::Renderer* renderer = engine->GetSystem<engine::Renderer>();
        engine::InputSystem& input = *engine->GetSystem<engine::InputSystem>();
        if (renderer != nullptr && options.debugPhysics) {
            renderer->AddFrameProvider(
                [physics = engine->GetSystem<engine::PhysicsWorld>()](engine::Renderer& r) {
                    std::vector<engine::DebugLine> lines;
                    physics->DebugLines(lines);
                    for (const engine::DebugLine& line : lines)
                        r.DrawLine(line.from, line.to, line.color);
                });
        }
        const auto forwardEvent = [&input](const SDL_Event& event) {
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.CancelAllTouches();
            }
            input.HandleSdlEvent(event);
        };
        using Clock = std::chrono::steady_clock;
        Clock::time_point last = Clock::now();
        int64_t frames = 0;
        while (!engine->QuitRequested()) {
            if (options.frames && frames >= *options.frames) break;
            if (options.gameSeconds && engine->GetTime().time >= *options.gameSeconds - 1e-9) break;
            if (renderer != nullptr && !options.screenshot.empty() && frames + 1 == options.screenshotFrame) {
                renderer->RequestScreenshot(options.screenshot);
            }
            if (options.headless) {
                engine->Frame(static_cast<float>(options.frameDt));
            } else {
                renderer->GetWindow().PumpEvents(*engine, forwardEvent);
                // The real clock, held to the target frame rate where vsync does not.
                const int target = engine::Application::TargetFrameRate();
                if (target > 0)
                    std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / target));
                const Clock::time_point now = Clock::now();
                engine->Frame(std::chrono::duration<float>(now - last).count());
                last = now;
            }
            ++frames;
        }
        if (!options.screenshot.empty() && frames < options.screenshotFrame) {
            std::cerr << "chopper: --screenshot-frame " << options.screenshotFrame << ": the run ended after "
                      << frames << " frames\n";
            engine::Log::CloseFile();
            return 2;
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
    } catch (const engine::RenderError& error) {
        std::cerr << "chopper: cannot draw: " << error.what() << " (--no-render runs without drawing)\n";
        engine::Log::CloseFile();
        return 1;
    }
    engine::Log::CloseFile();
    return 0;
}

}  // namespace app
