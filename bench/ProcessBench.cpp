// What a player, a bot or a balance run pays for a whole run of the game binary, start-up
// and exit included, in wall-clock time:
// - a headless start without drawing, to the first frame of the main scene (target: under
//   20 ms; the starts are judged by their median run, their mean beside it);
// - a windowed start to the main scene's first drawn frame, when a display is there
//   (target: at most 200 ms; without a display the benchmark says so and skips), with the
//   GL driver's shader cache warm as on every launch but the first, and without it, as on
//   the first launch after an install or a driver update;
// - the designers' sandbox fight without drawing, as game seconds per wall-clock second of
//   the whole process (target: at least 150);
// - launch to the first frame of the build phase that takes touches: the frame after the
//   stage was laid out, when the build window has made its weapon buttons (target: at most
//   300 ms; in a window when a display is there, else drawn offscreen);
// - the peak memory of a whole level played by the level test's script and drawn
//   offscreen, from launch to the reload after its finish (target: at most 150 MB).
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "engine/services/SaveStore.h"
#include "game/save/SaveData.h"

extern char** environ;

namespace {

const std::string DATA_DIR = "/tmp/chopper_process_bench";
const std::string REPORT = DATA_DIR + "/report.json";

// Runs the game with these arguments; returns the wall-clock seconds, or a negative value
// when it could not start or did not exit 0. `peakBytes` gets the process's peak resident
// memory; `environment` adds variables ("NAME=value") to this process's own.
double RunGame(std::vector<std::string> arguments, double* peakBytes = nullptr,
               const std::vector<std::string>& environment = {}) {
    arguments.insert(arguments.begin(), {CHOPPER_APP_PATH, "--data-dir", DATA_DIR});
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** variable = environ; *variable != nullptr; ++variable)
        envp.push_back(*variable);
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1.0;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (peakBytes != nullptr)
        *peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;  // kilobytes on Linux
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1.0;
}

// The game seconds the last run's report gives.
double ReportedGameSeconds() {
    std::ifstream in(REPORT);
    std::stringstream text;
    text << in.rdbuf();
    const std::string report = text.str();
    const size_t at = report.find("\"gameSeconds\":");
    return at == std::string::npos ? 0.0 : std::atof(report.c_str() + at + 14);
}

// The target is held to the median run, as a player's usual start: on a shared machine a
// single run slowed by a neighbour moves the mean, which is reported beside it.
void TimeRuns(benchmark::State& state, const std::vector<std::string>& arguments, double targetSeconds,
              const std::vector<std::string>& environment = {}) {
    RunGame(arguments, nullptr, environment);  // warm the file cache and the shader cache
    std::vector<double> runs;
    for (auto _ : state) {
        const double seconds = RunGame(arguments, nullptr, environment);
        if (seconds < 0.0) {
            state.SkipWithError("the game did not run to its end");
            return;
        }
        state.SetIterationTime(seconds);
        runs.push_back(seconds);
    }
    std::sort(runs.begin(), runs.end());
    const size_t middle = runs.size() / 2;
    const double median = runs.size() % 2 == 1 ? runs[middle] : (runs[middle - 1] + runs[middle]) / 2.0;
    state.counters["ms"] = median * 1e3;
    state.counters["mean_ms"] =
        std::accumulate(runs.begin(), runs.end(), 0.0) / static_cast<double>(runs.size()) * 1e3;
    state.counters["of_target"] = median / targetSeconds;
}

void BM_StartHeadlessNoRender(benchmark::State& state) {
    TimeRuns(state, {"--headless", "--no-render", "--frames", "2"}, 0.020);
}
BENCHMARK(BM_StartHeadlessNoRender)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// A desktop's X server always has clients (the window manager, a panel), but a bare Xvfb
// resets when its last one leaves and rebuilds its keymap while the next run waits to
// connect, some 30 ms. The windowed runs keep a connection open, as a player's desktop does.
class HeldDisplay {
public:
    HeldDisplay() : _display(XOpenDisplay(nullptr)) {}
    ~HeldDisplay() {
        if (_display != nullptr) XCloseDisplay(_display);
    }
    HeldDisplay(const HeldDisplay&) = delete;
    HeldDisplay& operator=(const HeldDisplay&) = delete;
    bool IsOpen() const { return _display != nullptr; }

private:
    Display* _display;
};

void TimeWindowedRuns(benchmark::State& state, const std::vector<std::string>& environment = {}) {
    const HeldDisplay display;
    if (!display.IsOpen()) {
        state.SkipWithError("no display (run it under Xvfb with DISPLAY set)");
        return;
    }
    TimeRuns(state, {"--frames", "2", "--window", "540x1170"}, 0.200, environment);
}

void BM_StartWindowedFirstFrame(benchmark::State& state) {
    TimeWindowedRuns(state);
}
BENCHMARK(BM_StartWindowedFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Mesa compiles every shader again without its cache, as on a first launch.
void BM_StartWindowedFirstFrameColdShaderCache(benchmark::State& state) {
    TimeWindowedRuns(state, {"MESA_SHADER_CACHE_DISABLE=true"});
}
BENCHMARK(BM_StartWindowedFirstFrameColdShaderCache)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_ChopperSandboxFightWholeProcess(benchmark::State& state) {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    int seed = 1;
    for (auto _ : state) {
        const double seconds =
            RunGame({"--headless", "--no-render", "--scene", "ChopperSandbox", "--game-seconds", "120",
                     "--seed", std::to_string(seed++), "--report", REPORT});
        if (seconds < 0.0) {
            state.SkipWithError("the fight did not run to its end");
            return;
        }
        state.SetIterationTime(seconds);
        wallSeconds += seconds;
        gameSeconds += ReportedGameSeconds();
    }
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["of_target"] = gameSeconds / wallSeconds / 150.0;
}
BENCHMARK(BM_ChopperSandboxFightWholeProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

// Frame 1 is the launch scene, frame 2 lays out the stage and shows the build window, whose
// buttons are made before frame 3 (their Start) and take touches from then on.
void BM_LaunchToBuildPhaseInteractive(benchmark::State& state) {
    const HeldDisplay display;
    std::vector<std::string> arguments = {"--frames", "3", "--window", "540x1170"};
    if (!display.IsOpen()) arguments.insert(arguments.begin(), "--headless");
    state.SetLabel(display.IsOpen() ? "window" : "offscreen (no display)");
    TimeRuns(state, arguments, 0.300);
}
BENCHMARK(BM_LaunchToBuildPhaseInteractive)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WholeLevelPeakMemoryWholeProcess(benchmark::State& state) {
    double peak = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(DATA_DIR);
        std::filesystem::create_directories(DATA_DIR);
        // The second level (one cleared): a fight, the rebuild and the last fight, as the
        // level test plays it, drawn offscreen as a window would draw it.
        game::SaveData progress;
        progress.SetClearCount(1);
        engine::SaveStore(DATA_DIR + "/" + engine::SaveStore::FILE_NAME).Save("SaveData", progress);
        const double seconds = RunGame({"--headless", "--seed", "1", "--input-script",
                                        CHOPPER_LEVEL_RUN_SCRIPT, "--game-seconds", "80", "--report", REPORT},
                                       &peak);
        if (seconds < 0.0) {
            state.SkipWithError("the level did not run to its end");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["of_target"] = peak / 150e6;
}
BENCHMARK(BM_WholeLevelPeakMemoryWholeProcess)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
