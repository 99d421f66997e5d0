// Advancing many running tweens in one frame (target: 10,000 in at most 1 ms, release).
#include <benchmark/benchmark.h>

#include "engine/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

void BM_Advance10000Tweens(benchmark::State& state) {
    EngineOptions options;
    options.contentPath = CHOPPER_SOURCE_CONTENT_DIR;
    auto engine = CreateEngine(options);
    // Sized once and never grown: the tweens' getters and setters below hold references to these
    // elements, which a reallocation would leave dangling.
    std::vector<float> values(5000);
    std::vector<Transform*> transforms;
    // Each of these objects carries two tweens, a spin and a scale, so 5,000 floats + 2,500 x 2 =
    // 10,000 tweens.
    for (int i = 0; i < 2500; ++i)
        transforms.push_back(&GameObject::Create("Spun")->GetTransform());
    // A mix like the game's: endless float pulses, transform spins and scale yoyos.
    for (float& value : values)
        Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.4f)
            .SetLoops(-1, LoopType::Yoyo);
    for (Transform* transform : transforms) {
        Tweens::LocalRotate(*transform, {0, 0, -360}, 1.0f, RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(-1);
        Tweens::Scale(*transform, 1.1f, 0.3f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    }
    TweenSystem& tweens = *engine->GetSystem<TweenSystem>();
    // One untimed step first, so work a tween does only on its first advance stays out of the
    // measurement.
    tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
    for (auto _ : state)
        tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
    // Every tween loops without end, so this count shows whether the full 10,000 were still
    // running.
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_Advance10000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
