// A frame's UI work on the gallery screen (every widget): layout of all canvases, the
// draw lists for the renderer, and one pointer hit test.
#include <benchmark/benchmark.h>

#include "engine/EngineSetup.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

// The screen size is set before the scene loads, and one frame is run so that the timed loops
// start from a screen that has already been through a frame.
std::unique_ptr<Engine> GalleryEngine() {
    EngineOptions options;
    options.contentPath = CHOPPER_SOURCE_CONTENT_DIR;
    options.dataPath = "/tmp";
    auto engine = CreateEngine(options);
    Screen::SetSize(1080, 1920);
    engine->LoadSceneNow("UIGallery");
    engine->Frame(1.0f / 60.0f);
    return engine;
}

void BM_UiGalleryLayout(benchmark::State& state) {
    // The timed calls below never name the engine, but it must stay alive: they work on the
    // gallery it has loaded.
    auto engine = GalleryEngine();
    for (auto _ : state)
        UiSystem::UpdateCanvases();
}
BENCHMARK(BM_UiGalleryLayout)->Unit(benchmark::kMicrosecond);

void BM_UiGalleryDrawLists(benchmark::State& state) {
    auto engine = GalleryEngine();
    size_t vertices = 0;
    for (auto _ : state) {
        const auto lists = BuildUiDrawLists();
        // Starts from zero on each pass, so the counter gives the vertices of one frame and not a
        // sum over all passes.
        vertices = 0;
        for (const auto& [order, list] : lists)
            vertices += list.Vertices().size();
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_UiGalleryDrawLists)->Unit(benchmark::kMicrosecond);

void BM_UiGalleryRaycast(benchmark::State& state) {
    auto engine = GalleryEngine();
    // The point lies on the vertical centre line of the 1080 wide screen.
    for (auto _ : state)
        benchmark::DoNotOptimize(EventSystem::Current().TopmostAt({540, 500}));
}
BENCHMARK(BM_UiGalleryRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
