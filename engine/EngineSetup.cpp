/*
 * Builds a running engine from its options, and clears what outlives one. CreateEngine registers
 * the types and sets the paths first, then adds the systems one by one, handing some of them what
 * was made before: the UI gets the input system, assets and physics get the engine. The order of
 * the AddSystem calls is therefore part of the behaviour. The caller owns the returned engine and
 * loads a scene itself.
 */
#include "engine/EngineSetup.h"

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/AnimatorTypes.h"
#include "engine/render/MaterialLoader.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/services/Analytics.h"
#include "engine/services/Haptics.h"
#include "engine/services/Localization.h"
#include "engine/services/Platform.h"
#include "engine/services/QualitySettings.h"
#include "engine/services/SaveStore.h"
#include "engine/services/SystemInfo.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "engine/vcam/VcamSystem.h"
#include "engine/vcam/VcamTypes.h"

namespace engine {

void RegisterEngineTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterCoreTypes(registry);
    RegisterUiTypes(registry);
    RegisterRenderTypes(registry);
    RegisterAnimatorTypes(registry);
    RegisterServicesTypes(registry);
    RegisterVcamTypes(registry);
    RegisterPhysicsTypes(registry);
}

std::unique_ptr<Engine> CreateEngine(const EngineOptions& options) {
    // Comes before any content is read, because record files are built by type name through the
    // registry and an unknown name makes the load throw.
    RegisterEngineTypes();
    Application::SetContentPath(options.contentPath);
    Application::SetPersistentDataPath(options.dataPath);
    auto engine = std::make_unique<Engine>();
    engine->GetRandom().Seed(options.seed);
    InputSystem& input = engine->AddSystem<InputSystem>();
    AssetDatabase& assets = engine->AddSystem<AssetDatabase>(*engine, options.contentPath);
    // A resource type without a loader falls through to the settings and templates folders, so
    // loaders must be registered before the first resource of their type is asked for.
    RegisterUiLoaders(assets);
    RegisterMaterialLoader(assets);
    engine->AddSystem<PhysicsWorld>(*engine);
    RegisterAnimatorLoaders(*engine->GetSystem<AssetDatabase>());
    engine->AddSystem<TweenSystem>();
    engine->AddSystem<UiSystem>(&input);
    const std::filesystem::path data(options.dataPath);
    engine->AddSystem<SaveStore>((data / SaveStore::FILE_NAME).string());
    engine->AddSystem<Analytics>((data / Analytics::FILE_NAME).string());
    // Depends on `headless` alone, as Audio does below: an engine that draws offscreen still
    // passes false to both.
    engine->AddSystem<Haptics>(!options.headless);
    engine->AddSystem<Audio>(!options.headless,
                             (std::filesystem::path(options.contentPath) / "sounds").string());
    engine->AddSystem<Localization>(options.contentPath);
    engine->AddSystem<QualitySettings>();
    engine->AddSystem<VcamSystem>();
    // Last, so it draws what every other system left for this frame.
    if (options.render) {
        WindowOptions window;
        window.width = options.windowWidth;
        window.height = options.windowHeight;
        window.headless = options.headless;
        window.vsync = options.vsync;
        engine->AddSystem<Renderer>(window);
    }
    return engine;
}

// CreateEngine does not call this. A process that builds several engines in turn calls it before
// the next one, or state from the last would carry over.
void ResetEngineProcessState() {
    Platform::Reset();
    SystemInfo::ResetGraphics();
    RunProcessResetHooks();
}

}  // namespace engine
