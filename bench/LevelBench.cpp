// A whole level, headless without rendering, from launch to the reload after the finish,
// played by the end-to-end test's input script: wall time, game seconds per wall-clock
// second and the process's peak memory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "PeakMemory.h"
#include "engine/EngineSetup.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/services/SaveStore.h"
#include "game/GameTypes.h"
#include "game/core/InGameEvents.h"
#include "game/save/SaveData.h"

namespace {

using namespace engine;

constexpr float FRAME_SECONDS = 1.0f / 60.0f;
constexpr double MAX_GAME_SECONDS = 120.0;
constexpr uint32_t SEED = 1;

void BM_WholeLevel(benchmark::State& state) {
    game::RegisterGameTypes(TypeRegistry::Instance());
    const InputScript script = LoadInputScript(CHOPPER_LEVEL_RUN_SCRIPT);
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    int cleared = 0;
    for (auto _ : state) {
        // Each run must start with fresh raise counts: a StageLoaded count of 2 left from the run
        // before would end the frame loop below at once.
        ResetEngineProcessState();
        const std::string dataDir = "/tmp/chopper-level-bench";
        // An old save would change which level is played, so the folder is emptied before each
        // run.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        {
            // The second level: a fight, the rebuild and the last fight.
            game::SaveData progress;
            progress.SetClearCount(1);
            // Written to the folder that dataPath names below, and before the engine exists, so
            // the progress is there when the game loads it.
            SaveStore(dataDir + "/" + SaveStore::FILE_NAME).Save("SaveData", progress);
        }
        // The clock starts before the engine is created, so start-up and scene loading count as
        // wall time here.
        const auto start = std::chrono::steady_clock::now();
        EngineOptions options;
        options.contentPath = CHOPPER_SOURCE_CONTENT_DIR;
        options.dataPath = dataDir;
        options.seed = SEED;
        auto engine = CreateEngine(options);
        RunStartupHooks();
        // The script goes in before the scene is loaded, so it is in place from the first frame.
        engine->GetSystem<InputSystem>()->SetScript(script);
        engine->LoadSceneNow("Launch");
        // The first StageLoaded comes from the launch and the second from the reload after the
        // finish. The time limit ends a run whose script gets stuck; such a run still adds its
        // seconds to the totals.
        while (game::InGameEvents::RaiseCount(game::GameEventType::StageLoaded) < 2 &&
               engine->GetTime().time < MAX_GAME_SECONDS)
            engine->Frame(FRAME_SECONDS);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += engine->GetTime().time;
        cleared += game::InGameEvents::RaiseCount(game::GameEventType::PlayerReachLevelFinishPos);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["wall_s_per_level"] = wallSeconds / runs;
    state.counters["game_s_per_level"] = gameSeconds / runs;
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    // An average per run: 1 when both runs reach the finish once, 0.5 when only one does.
    state.counters["cleared"] = cleared / runs;
    state.counters["peak_MB"] = bench::PeakMemoryMegabytes();
}
BENCHMARK(BM_WholeLevel)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace
