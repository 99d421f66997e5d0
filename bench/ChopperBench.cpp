// The chopper sandbox fight of the real combatants (the player steered by the sandbox's
// virtual finger, the enemy by its manoeuvres), headless without rendering: game seconds
// simulated per wall-clock second from the loaded scene to the fight's end, the share of
// fights that ended in a death, and the process's peak memory. What a whole run pays, start-up and exit
// included, is in ProcessBench.cpp (target: at least 150 game seconds per wall second there).
#include <benchmark/benchmark.h>

#include <chrono>

#include "PeakMemory.h"
#include "engine/EngineSetup.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/core/InGameEvents.h"

namespace {

using namespace engine;

constexpr float FRAME_SECONDS = 1.0f / 60.0f;
constexpr double MAX_GAME_SECONDS = 240.0;

void BM_ChopperSandboxFight(benchmark::State& state) {
    game::RegisterGameTypes(TypeRegistry::Instance());
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    int deaths = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        ResetEngineProcessState();
        EngineOptions options;
        options.contentPath = CHOPPER_SOURCE_CONTENT_DIR;
        options.seed = seed++;  // a different fight each time
        auto engine = CreateEngine(options);
        RunStartupHooks();  // the settings catalog, as the app loads it
        engine->LoadSceneNow("ChopperSandbox");
        const auto start = std::chrono::steady_clock::now();
        while (!engine->QuitRequested() && engine->GetTime().time < MAX_GAME_SECONDS)
            engine->Frame(FRAME_SECONDS);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += engine->GetTime().time;
        deaths += game::InGameEvents::RaiseCount(game::GameEventType::PlayerDeath) +
                  game::InGameEvents::RaiseCount(game::GameEventType::EnemyDeath);
    }
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["game_s_per_fight"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["deaths_per_fight"] = deaths / static_cast<double>(state.iterations());
    state.counters["peak_MB"] = bench::PeakMemoryMegabytes();
}
BENCHMARK(BM_ChopperSandboxFight)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
