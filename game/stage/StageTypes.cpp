/*
 * Makes the stage components known to the type registry and hooks up the resets of their static
 * state.
 */
#include "game/stage/StageTypes.h"

#include "engine/core/ProcessHooks.h"
#include "engine/core/TypeRegistry.h"
#include "game/stage/ArenaAudience.h"
#include "game/stage/BattlePhaseManager.h"
#include "game/stage/BiomeGenerator.h"
#include "game/stage/CoinController.h"
#include "game/stage/EnemyTerritory.h"
#include "game/stage/PhaseChip.h"
#include "game/stage/PlayerSpawnPoint.h"

namespace game {

void RegisterStageTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<BattlePhaseManager>();
    registry.RegisterComponent<PhaseChip>();
    registry.RegisterComponent<ArenaAudience>();
    registry.RegisterComponent<EnemyTerritory>();
    registry.RegisterComponent<BiomeGenerator>();
    registry.RegisterComponent<CoinController>();
    registry.RegisterComponent<PlayerSpawnPoint>();
    // The current biome and the phase indices are static and survive the components that set them,
    // so a process reset has to restore them explicitly. A new static in this folder needs a hook
    // here as well.
    engine::AddProcessResetHook(&BiomeGenerator::Reset);
    engine::AddProcessResetHook(&BattlePhaseManager::Reset);
}

}  // namespace game
