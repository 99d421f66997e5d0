// Frame time of the RenderGallery scene at 540 x 1170, offscreen on software GL, with the
// draw calls per frame as a counter.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/EngineSetup.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/GameTypes.h"

namespace {

void BM_RenderGalleryFrame(benchmark::State& state) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    game::RegisterGameTypes(engine::TypeRegistry::Instance());
    engine::EngineOptions options;
    options.contentPath = CHOPPER_SOURCE_CONTENT_DIR;
    options.dataPath = "/tmp";
    options.headless = true;
    options.render = true;
    auto engine = engine::CreateEngine(options);
    engine->LoadSceneNow("RenderGallery");
    for (int i = 0; i < 30; ++i)
        engine->Frame(1.0f / 60.0f);  // warm caches and shader variants
    engine::Renderer& renderer = *engine->GetSystem<engine::Renderer>();
    for (auto _ : state) {
        engine->Frame(1.0f / 60.0f);
        benchmark::DoNotOptimize(renderer.LastFrameStats().drawCalls);
    }
    state.counters["drawCalls"] = renderer.LastFrameStats().drawCalls;
    state.counters["triangles"] = renderer.LastFrameStats().triangles;
}
BENCHMARK(BM_RenderGalleryFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
