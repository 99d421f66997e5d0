#include "engine/EngineSetup.h"

#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

namespace {
std::vector<ProcessResetHook>& ResetHooks() {
    static std::vector<ProcessResetHook> hooks;
    return hooks;
}
}  // namespace

void RegisterEngineTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterCoreTypes(registry);
    RegisterUiTypes(registry);
    RegisterRenderTypes(registry);
}

std::unique_ptr<Engine> CreateEngine(const EngineOptions& options) {
    RegisterEngineTypes();
    Application::SetContentPath(options.contentPath);
    Application::SetPersistentDataPath(options.dataPath);
    auto engine = std::make_unique<Engine>();
    engine->GetRandom().Seed(options.seed);
    engine->AddSystem<InputSystem>();
    engine->AddSystem<AssetDatabase>(*engine, options.contentPath);
    return engine;
}

void AddProcessResetHook(ProcessResetHook hook) {
    for (ProcessResetHook existing : ResetHooks()) {
        if (existing == hook) return;
    }
    ResetHooks().push_back(hook);
}

void ResetEngineProcessState() {
    for (ProcessResetHook hook : ResetHooks())
        hook();
}

}  // namespace engine
