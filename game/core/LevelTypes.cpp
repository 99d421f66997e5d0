/*
 * Registers the level components and hands the engine static functions to run at startup and at
 * process reset. They are plain function pointers, so no component instance is needed when they
 * run.
 */
#include "game/core/LevelTypes.h"

#include "engine/core/ProcessHooks.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/LaunchSceneHandler.h"
#include "game/debug/DebugMenuController.h"

namespace game {

void RegisterLevelTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<GameManager>();
    registry.RegisterComponent<LaunchSceneHandler>();
    engine::AddStartupHook(&LaunchSceneHandler::InitBeforeSplashScreen);
    engine::AddProcessResetHook(&GameManager::Reset);
    engine::AddProcessResetHook(&DebugMenuController::Reset);
}

}  // namespace game
