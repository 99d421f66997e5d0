#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/QuitSignals.h"
#include "app/RunReport.h"
#include "engine/EngineSetup.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PoseHash.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SafeArea.h"
#include "game/GameTypes.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/LevelLog.h"
#include "game/autoplay/StartLevel.h"
#include "game/camera/AutoQuality.h"
#include "game/debug/DebugMenuController.h"

namespace app {

namespace fs = std::filesystem;

namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

bool HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

std::string DisplayName() {
    return IsSet("DISPLAY") ? std::string("DISPLAY=") + std::getenv("DISPLAY")
                            : std::string("WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
}

// A wanted window goes to the display the desktop configured, or fails: left to itself
// SDL tries every driver it has and can end up on one that shows nothing at all.
void PreferTheConfiguredDisplay() {
    if (IsSet("SDL_VIDEODRIVER")) return;
    unsetenv("SDL_VIDEODRIVER");  // set but empty would hide the hint
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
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

// Escape belongs to a text box being typed in (it ends the edit); anywhere else it quits.
bool IsTyping() {
    for (const engine::InputField* field : engine::FindObjectsOfType<engine::InputField>()) {
        if (field->IsFocused()) return true;
    }
    return false;
}

// A recorded script says how its run was played; what the command line does not set is
// taken from it, and what it sets otherwise is said, because the replay will differ.
void TakeRecordedSettings(const engine::InputScript& script, AppOptions& options) {
    const auto take = [&](const char* option, auto& value, const auto& recorded, const std::string& shown) {
        if (!recorded) return;
        if (!options.given.contains(option)) {
            value = *recorded;
        } else if (value != *recorded) {
            std::cerr << "chopper: " << option << " is not the " << shown << " the input script "
                      << options.inputScript << " was recorded with: the run will not replay it\n";
        }
    };
    take("--seed", options.seed, script.seed, "seed " + (script.seed ? std::to_string(*script.seed) : ""));
    take("--frame-dt", options.frameDt, script.frameDt, "frame time");
    if (script.screen) {
        std::pair<int, int> window{options.windowWidth, options.windowHeight};
        take("--window", window, std::optional(std::pair(script.screen->width, script.screen->height)),
             "screen size");
        std::tie(options.windowWidth, options.windowHeight) = window;
    }
    if (script.frames && !options.frames && !options.gameSeconds) options.frames = script.frames;
}

// One run of the game, from building the engine to the quit.
class GameRun {
public:
    GameRun(const AppOptions& options, engine::InputScript script)
        : _options(options), _script(std::move(script)) {}

    int Play();  // the exit code of a run that did not throw
    // The game's quit notification, on which it saves; later calls do nothing.
    void QuitOnce();
    bool Started() const { return _engine != nullptr; }
    RunSummary Summary() const;

private:
    bool Build();  // false when the first scene does not exist (already reported)
    void Loop();
    int Finish();
    void ForwardEvent(const SDL_Event& event);

    const AppOptions& _options;
    engine::InputScript _script;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::InputRecorder> _recorder;
    engine::Renderer* _renderer = nullptr;
    int64_t _frames = 0;
    bool _quitNotified = false;
};

int GameRun::Play() {
    if (!Build()) return 2;
    Loop();
    return Finish();
}

bool GameRun::Build() {
    game::RegisterGameTypes(engine::TypeRegistry::Instance());
    engine::EngineOptions engineOptions;
    engineOptions.contentPath = _options.contentDir;
    engineOptions.dataPath = _options.dataDir;
    engineOptions.headless = _options.headless;
    engineOptions.seed = _options.seed;
    engineOptions.render = !_options.noRender;
    engineOptions.windowWidth = _options.windowWidth;
    engineOptions.windowHeight = _options.windowHeight;
    _engine = engine::CreateEngine(engineOptions);
    _renderer = _engine->GetSystem<engine::Renderer>();
    // Without a window nothing else sets the screen, and touch distances scale with it.
    if (_renderer == nullptr) engine::Screen::SetSize(_options.windowWidth, _options.windowHeight);
    if (_options.sendAnalytics) game::DebugMenuController::SetSendAnalyticsEvent(true);
    engine::RunStartupHooks();
    if (_options.quality)
        game::AutoQuality::SetDeviceQuality(static_cast<game::DeviceRank>(*_options.quality));
    if (!_engine->GetSystem<engine::AssetDatabase>()->SceneExists(_options.scene)) {
        std::cerr << "chopper: --scene " << _options.scene << ": no such scene in " << _options.contentDir
                  << "/scenes; there are " << SceneList(_options.contentDir) << "\n";
        return false;
    }
    if (!_options.safeArea.empty()) engine::Screen::SetSafeArea(*engine::ParseSafeArea(_options.safeArea));
    auto& input = *_engine->GetSystem<engine::InputSystem>();
    if (!_options.inputScript.empty()) input.SetScript(std::move(_script));
    if (!_options.record.empty()) {
        _recorder = std::make_unique<engine::InputRecorder>(
            _options.record,
            engine::RecordSettings{
                _options.seed, _options.frameDt, {engine::Screen::Width(), engine::Screen::Height()}});
        input.SetRecorder(
            [recorder = _recorder.get()](const engine::ScriptedTouch& touch) { recorder->Write(touch); });
    }
    engine::Log::Info("chopper " + std::string(engine::Application::Version()) + " starting scene " +
                      _options.scene);
    _engine->LoadSceneNow(_options.scene);
    if (_options.level) {
        if (const std::string bad = game::PickStartLevel(*_options.level); !bad.empty()) {
            std::cerr << "chopper: --level " << *_options.level << ": " << bad << "\n";
            return false;
        }
    }
    _engine->AddSystem<game::LevelLog>().SetLevelLimit(_options.levels.value_or(0));
    if (_options.autoplay) _engine->AddSystem<game::AutoplayBot>(*_engine->GetSystem<engine::InputSystem>());
    if (_renderer != nullptr && _options.debugPhysics) {
        _renderer->AddFrameProvider(
            [physics = _engine->GetSystem<engine::PhysicsWorld>()](engine::Renderer& r) {
                std::vector<engine::DebugLine> lines;
                physics->DebugLines(lines);
                for (const engine::DebugLine& line : lines)
                    r.DrawLine(line.from, line.to, line.color);
            });
    }
    return true;
}

void GameRun::ForwardEvent(const SDL_Event& event) {
    engine::InputSystem& input = *_engine->GetSystem<engine::InputSystem>();
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input.CancelAllTouches();
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0 &&
        !IsTyping()) {
        engine::Log::Info("Window: Escape, quitting");
        _engine->RequestQuit();
    }
    input.HandleSdlEvent(event);
}

void GameRun::Loop() {
    using Clock = std::chrono::steady_clock;
    // The first frame goes at once, as if one frame time had passed since the last: the
    // cap spaces frames out and has nothing to wait for before the first.
    const int startRate = engine::Application::TargetFrameRate();
    Clock::time_point last =
        Clock::now() - std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(startRate > 0 ? 1.0 / startRate : 0.0));
    size_t nextShot = 0;
    const std::vector<int64_t>& shots = _options.screenshotFrames;
    while (!_engine->QuitRequested()) {
        if (const int signal = QuitSignal(); signal != 0) {
            engine::Log::Info(std::string("chopper: ") + SignalName(signal) + ", quitting");
            break;
        }
        if (_options.frames && _frames >= *_options.frames) break;
        if (_options.gameSeconds && _engine->GetTime().time >= *_options.gameSeconds - 1e-9) break;
        if (_renderer != nullptr && !_options.screenshot.empty() && nextShot < shots.size() &&
            shots[nextShot] == _frames + 1) {
            _renderer->RequestScreenshot(ScreenshotPath(_options, shots[nextShot++]));
        }
        // A recorded window run steps by the fixed frame time too, so a headless replay
        // goes through the very same frames.
        if (_options.headless) {
            _engine->Frame(static_cast<float>(_options.frameDt));
        } else {
            _renderer->GetWindow().PumpEvents(*_engine,
                                              [this](const SDL_Event& event) { ForwardEvent(event); });
            // The real clock, held to the target frame rate where vsync does not.
            const int target = engine::Application::TargetFrameRate();
            if (target > 0) std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / target));
            const Clock::time_point now = Clock::now();
            _engine->Frame(_recorder ? static_cast<float>(_options.frameDt)
                                     : std::chrono::duration<float>(now - last).count());
            last = now;
        }
        ++_frames;
    }
}

int GameRun::Finish() {
    QuitOnce();
    engine::Log::Info("chopper stopped after " + std::to_string(_frames) + " frames");
    const RunSummary summary = Summary();
    int code = 0;
    const auto fail = [&code](int failure, const std::string& message) {
        std::cerr << "chopper: " << message << "\n";
        if (code == 0) code = failure;
    };
    if (_recorder) {
        _recorder->Finish(_frames);
        if (_recorder->Failed()) fail(1, "--record " + _options.record + ": cannot write the file");
    }
    if (!_options.report.empty() && !WriteRunReport(_options.report, summary))
        fail(1, "--report " + _options.report + ": cannot write the file");
    if (_renderer != nullptr) {
        for (const std::string& path : _renderer->FailedScreenshots())
            fail(1, "--screenshot: cannot write " + path);
    }
    if (!_options.screenshot.empty()) {
        for (const int64_t frame : _options.screenshotFrames) {
            if (frame > _frames)
                fail(2, "--screenshot-frame " + std::to_string(frame) + ": the run ended after " +
                            std::to_string(_frames) + " frames");
        }
    }
    if (_options.headless) std::cout << FormatSummaryLine(summary) << "\n";
    return code;
}

void GameRun::QuitOnce() {
    if (_quitNotified || _engine == nullptr) return;
    _quitNotified = true;
    _engine->NotifyApplicationQuit();
}

RunSummary GameRun::Summary() const {
    RunSummary summary;
    summary.frames = _frames;
    summary.gameSeconds = _engine->GetTime().time;
    summary.scene = _engine->ActiveScene().Name();
    summary.screenWidth = engine::Screen::Width();
    summary.screenHeight = engine::Screen::Height();
    summary.touches = _engine->GetSystem<engine::InputSystem>()->Counts();
    summary.seed = _options.seed;
    summary.poses = engine::HashBodyPoses();
    if (const auto* log = _engine->GetSystem<game::LevelLog>()) summary.levels = log->Results();
    return summary;
}

// The last way out: whatever escaped the run still gets the quit save and the report,
// then one line naming it.
int FailedRun(GameRun& run, const AppOptions& options, int code, const std::string& message) {
    try {
        run.QuitOnce();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("chopper: the quit after a failure failed too: ") + error.what());
    }
    if (run.Started() && !options.report.empty() && !WriteRunReport(options.report, run.Summary()))
        engine::Log::Error("chopper: cannot write the report " + options.report);
    std::cerr << "chopper: " << message << "\n";
    return code;
}

}  // namespace

int RunApp(const AppOptions& given) {
    AppOptions options = given;
    engine::InputScript script;
    if (!options.inputScript.empty()) {
        try {
            script = engine::LoadInputScript(options.inputScript);
        } catch (const engine::ContentError& error) {
            std::cerr << "chopper: " << error.what() << "\n";
            return 2;
        }
        TakeRecordedSettings(script, options);
    }
    // Without drawing there is no window to pump: the run is a headless simulation.
    if (options.noRender) options.headless = true;
    if (!options.headless && !HasDisplay()) {
        std::cout << "No display found: running a short headless demo instead.\n";
        options.headless = true;
        if (!options.frames && !options.gameSeconds) options.gameSeconds = 20.0;
    }
    if (!options.headless) PreferTheConfiguredDisplay();
    // Our own handlers turn the signals into a quit; SDL's would queue an event that a
    // headless run never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    InstallQuitSignals();
    PrepareDataDir(options.dataDir);

    GameRun run(options, std::move(script));
    int code = 0;
    try {
        code = run.Play();
    } catch (const engine::ContentError& error) {
        code = FailedRun(run, options, 2, error.what());
    } catch (const engine::RenderError& error) {
        code = FailedRun(run, options, 1,
                         options.headless ? std::string("cannot draw: ") + error.what() +
                                                " (--no-render runs without drawing)"
                                          : "cannot open a window on " + DisplayName() + ": " + error.what() +
                                                " (--headless runs without one)");
    } catch (const std::exception& error) {
        code = FailedRun(run, options, 2, std::string("stopped by a failure: ") + error.what());
    } catch (...) {
        code = FailedRun(run, options, 2, "stopped by an unknown failure");
    }
    engine::Log::CloseFile();
    return code;
}

}  // namespace app
