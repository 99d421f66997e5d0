// Frame times on software GL, offscreen at 540 x 1170, each frame drawn to the end (a
// headless frame waits for the one before it, as a swap chain does):
// - the RenderGallery scene, with the draw calls per frame as a counter;
// - the heaviest fight (BossSandbox, from where the choppers meet), whole rendered frames
//   (game logic, physics and drawing) as a player gets them at the quality level the
//   machine rates: mean (target: at most 5 ms) and worst 1 % (target: at most 8 ms); the
//   mean is also set against the 8 ms a rendered frame may take on software GL
//   (`frame_of_target`);
// - the same fight at each of the four quality levels (0 to 3), mean and worst 1 %.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/EngineSetup.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/services/QualitySettings.h"
#include "game/GameTypes.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

std::unique_ptr<engine::Engine> StartRendering(const char* scene) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    engine::ResetEngineProcessState();
    game::RegisterGameTypes(engine::TypeRegistry::Instance());
    engine::EngineOptions options;
    options.contentPath = CHOPPER_SOURCE_CONTENT_DIR;
    options.dataPath = "/tmp";
    options.headless = true;
    options.render = true;
    auto engine = engine::CreateEngine(options);
    engine::RunStartupHooks();
    engine->LoadSceneNow(scene);
    return engine;
}

void ReportDrawing(benchmark::State& state, engine::Engine& engine) {
    const engine::RenderStats& stats = engine.GetSystem<engine::Renderer>()->LastFrameStats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}

void BM_RenderGalleryFrame(benchmark::State& state) {
    auto engine = StartRendering("RenderGallery");
    for (int i = 0; i < 30; ++i)
        engine->Frame(FRAME);  // warm caches and shader variants
    for (auto _ : state)
        engine->Frame(FRAME);
    ReportDrawing(state, *engine);
}
BENCHMARK(BM_RenderGalleryFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void TimeBossFight(benchmark::State& state, int qualityLevel) {
    constexpr float MEET_SECONDS = 5.5f;
    auto engine = StartRendering("BossSandbox");
    if (qualityLevel >= 0) engine::QualitySettings::SetQualityLevel(qualityLevel);
    state.counters["quality"] = engine::QualitySettings::GetQualityLevel();
    while (engine->GetTime().time < MEET_SECONDS)
        engine->Frame(FRAME);
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine->Frame(FRAME);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
    }
    std::sort(frames.begin(), frames.end());
    double total = 0.0;
    for (const double seconds : frames)
        total += seconds;
    const double mean = total / static_cast<double>(frames.size());
    // The worst 1 %: the mean of the slowest hundredth of the frames.
    const size_t worst = std::max<size_t>(1, frames.size() / 100);
    double worstTotal = 0.0;
    for (size_t i = frames.size() - worst; i < frames.size(); ++i)
        worstTotal += frames[i];
    const double worstMean = worstTotal / static_cast<double>(worst);
    state.counters["mean_ms"] = mean * 1e3;
    state.counters["worst1pct_ms"] = worstMean * 1e3;
    state.counters["mean_of_target"] = mean / 0.005;
    state.counters["worst1pct_of_target"] = worstMean / 0.008;
    state.counters["frame_of_target"] = mean / 0.008;
    ReportDrawing(state, *engine);
}

void BM_RenderBossFightFrame(benchmark::State& state) {
    TimeBossFight(state, -1);
}
BENCHMARK(BM_RenderBossFightFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(480);  // 8 s of the fight, before either pilot is down

void BM_RenderBossFightAtQuality(benchmark::State& state) {
    TimeBossFight(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RenderBossFightAtQuality)
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(480);

}  // namespace
