/*
 * Makes both sandbox drivers known to the type registry and hooks the clearing of the fight list
 * into the process reset.
 */
#include "game/sandbox/SandboxTypes.h"

#include "engine/core/ProcessHooks.h"
#include "engine/core/TypeRegistry.h"
#include "game/sandbox/ChopperSandboxDriver.h"
#include "game/sandbox/DuelSandboxDriver.h"
#include "game/sandbox/FightReport.h"

namespace game {

void RegisterSandboxTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<ChopperSandboxDriver>();
    registry.RegisterComponent<DuelSandboxDriver>();
    engine::AddProcessResetHook(&FightReport::Reset);
}

}  // namespace game
