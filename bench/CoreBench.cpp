// Frame overhead and template instantiation of the engine core.
#include <benchmark/benchmark.h>

#include "engine/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace {

using namespace engine;

class Spinner final : public Component {
public:
    CHOPPER_COMPONENT(Spinner)
    void Update() override { _angle += 90.0f * Time::DeltaTime(); }
    // The visited fields are the component's state as the engine sees it; _partner gives each
    // copied object a reference as well as a plain number.
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_angle", _angle);
        Field(v, "_partner", _partner);
    }
    float _angle = 0.0f;
    Handle<Spinner> _partner;
};

// The component type is registered before the engine is created and before any benchmark adds a
// Spinner.
std::unique_ptr<Engine> MakeEngine() {
    TypeRegistry::Instance().RegisterComponent<Spinner>();
    EngineOptions options;
    options.contentPath = CHOPPER_SOURCE_CONTENT_DIR;
    return CreateEngine(options);
}

void BM_FrameWith2000UpdatingObjects(benchmark::State& state) {
    auto engine = MakeEngine();
    for (int i = 0; i < 2000; ++i)
        GameObject::Create("Spinner")->AddComponent<Spinner>();
    // One untimed frame runs first, so whatever the new objects need on their first frame stays
    // out of the measurement.
    engine->Frame(1.0f / 60.0f);
    for (auto _ : state)
        engine->Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith2000UpdatingObjects)->Unit(benchmark::kMillisecond);

void BM_Instantiate60ObjectTemplate(benchmark::State& state) {
    auto engine = MakeEngine();
    // A template-like tree in the asset scene: a root with 59 children, each pointing at
    // its neighbour, as a chopper's blocks do.
    GameObject* root = engine->CreateGameObject("Root", &engine->AssetScene(), true);
    std::vector<Spinner*> spinners{root->AddComponent<Spinner>()};
    for (int i = 1; i < 60; ++i) {
        GameObject* child = engine->CreateGameObject("Block", &engine->AssetScene(), true);
        child->GetTransform().SetParent(&root->GetTransform(), false);
        spinners.push_back(child->AddComponent<Spinner>());
    }
    // Links the objects in a ring: the last index, 59, wraps to (59 + 1) % 60 = 0, the root.
    for (size_t i = 0; i < spinners.size(); ++i)
        spinners[i]->_partner = spinners[(i + 1) % spinners.size()];
    // Called only once the whole tree and its links are in place.
    engine->FinishConstruction(*root);

    std::vector<GameObject*> copies;
    for (auto _ : state) {
        copies.push_back(Instantiate(*root));
        // Copies are removed in batches of 64 with the clock stopped, so the timing covers
        // Instantiate alone and the scene stays bounded. The zero-length frame runs after the
        // Destroy calls without advancing time, and clearing the list drops the pointers to the
        // destroyed copies.
        if (copies.size() == 64) {
            state.PauseTiming();
            for (GameObject* copy : copies)
                Destroy(copy);
            engine->Frame(0.0f);
            copies.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Instantiate60ObjectTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
