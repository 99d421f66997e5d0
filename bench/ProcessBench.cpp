// What a player, a bot or a balance run pays for a whole run of the game binary, start-up
// and exit included, in wall-clock time:
// - a headless start without drawing, to the first frame of the main scene (target: under
//   20 ms);
// - a windowed start to the main scene's first drawn frame, when a display is there
//   (target: at most 200 ms; without a display the benchmark says so and skips);
// - the designers' sandbox fight without drawing, as game seconds per wall-clock second of
//   the whole process (target: at least 150).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string DATA_DIR = "/tmp/chopper_process_bench";
const std::string REPORT = DATA_DIR + "/report.json";

// Runs the game with these arguments; returns the wall-clock seconds, or a negative value
// when it could not start or did not exit 0.
double RunGame(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {CHOPPER_APP_PATH, "--data-dir", DATA_DIR});
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1.0;
    int status = 0;
    waitpid(pid, &status, 0);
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

void TimeRuns(benchmark::State& state, const std::vector<std::string>& arguments, double targetSeconds) {
    RunGame(arguments);  // warm the file cache and the shader cache
    double total = 0.0;
    for (auto _ : state) {
        const double seconds = RunGame(arguments);
        if (seconds < 0.0) {
            state.SkipWithError("the game did not run to its end");
            return;
        }
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["ms"] = mean * 1e3;
    state.counters["of_target"] = mean / targetSeconds;
}

void BM_StartHeadlessNoRender(benchmark::State& state) {
    TimeRuns(state, {"--headless", "--no-render", "--frames", "2"}, 0.020);
}
BENCHMARK(BM_StartHeadlessNoRender)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartWindowedFirstFrame(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display (run it under Xvfb with DISPLAY set)");
        return;
    }
    TimeRuns(state, {"--frames", "2", "--window", "540x1170"}, 0.200);
}
BENCHMARK(BM_StartWindowedFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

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

}  // namespace
