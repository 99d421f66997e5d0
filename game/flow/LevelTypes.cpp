/*
 * Makes the level components known to the registry, and ties settings loading to start-up and the
 * clearing of GameManager's static flags to the process reset.
 */
#include "game/flow/LevelTypes.h"

#include "engine/core/ProcessHooks.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/LaunchSceneHandler.h"

namespace game {

void RegisterLevelTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<GameManager>();
    registry.RegisterComponent<LaunchSceneHandler>();
    engine::AddStartupHook(&LaunchSceneHandler::InitBeforeSplashScreen);
    engine::AddProcessResetHook(&GameManager::Reset);
}

}  // namespace game
