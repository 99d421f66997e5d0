// The heaviest boss-phase frame without drawing: game logic plus physics, what one 60 Hz
// frame of the BossSandbox fight costs from the moment the boss and the strongest player
// chopper meet (the driver holds them in each other's line of fire) until one pilot falls
// or 8 s have passed. Reports the mean and the worst 1 % (the mean of the slowest
// hundredth), each against the 1 ms target, in wall-clock time and in the thread's own
// processor time (on a shared machine the wall clock also counts the time others took).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/EngineSetup.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/core/InGameEvents.h"

namespace {

using namespace engine;

constexpr float FRAME = 1.0f / 60.0f;
constexpr float MEET_SECONDS = 5.5f;
constexpr int FRAMES = 480;
constexpr double TARGET_MS = 1.0;

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The mean and the mean of the slowest hundredth.
std::pair<double, double> MeanAndWorst(std::vector<double> frames) {
    std::sort(frames.begin(), frames.end(), std::greater<>());
    const auto worst = static_cast<std::ptrdiff_t>(std::max<size_t>(1, frames.size() / 100));
    return {std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size()),
            std::accumulate(frames.begin(), frames.begin() + worst, 0.0) / static_cast<double>(worst)};
}

bool SomeoneDied() {
    return game::InGameEvents::RaiseCount(game::GameEventType::PlayerDeath) +
               game::InGameEvents::RaiseCount(game::GameEventType::EnemyDeath) >
           0;
}

void BM_BossFightFrameLogicAndPhysics(benchmark::State& state) {
    game::RegisterGameTypes(TypeRegistry::Instance());
    std::vector<double> wall;
    std::vector<double> cpu;
    for (auto _ : state) {
        state.PauseTiming();
        ResetEngineProcessState();
        EngineOptions options;
        options.contentPath = CHOPPER_SOURCE_CONTENT_DIR;
        options.seed = 1;
        auto engine = CreateEngine(options);
        RunStartupHooks();
        engine->LoadSceneNow("BossSandbox");
        while (engine->GetTime().time < MEET_SECONDS)
            engine->Frame(FRAME);
        state.ResumeTiming();
        for (int i = 0; i < FRAMES && !SomeoneDied() && !engine->QuitRequested(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadMilliseconds();
            engine->Frame(FRAME);
            cpu.push_back(ThreadMilliseconds() - cpuStart);
            wall.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    const auto [wallMean, wallWorst] = MeanAndWorst(wall);
    const auto [cpuMean, cpuWorst] = MeanAndWorst(cpu);
    state.counters["frames"] = static_cast<double>(wall.size());
    state.counters["mean_ms"] = wallMean;
    state.counters["worst1pct_ms"] = wallWorst;
    state.counters["cpu_mean_ms"] = cpuMean;
    state.counters["cpu_worst1pct_ms"] = cpuWorst;
    state.counters["mean_of_target"] = wallMean / TARGET_MS;
    state.counters["worst1pct_of_target"] = wallWorst / TARGET_MS;
}
BENCHMARK(BM_BossFightFrameLogicAndPhysics)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
