/*
 * Hands the registry the component classes of the player and the enemy in one call.
 */
#include "game/characters/CharacterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/characters/CharacterAnimation.h"
#include "game/characters/CharacterCore.h"
#include "game/characters/EnemyAnimation.h"
#include "game/characters/EnemyCore.h"
#include "game/characters/EnemyPreview.h"

namespace game {

// CharacterMovement, CharacterEffectRenderer and EnemyMovement have no include of their own here;
// they arrive through CharacterCore.h and EnemyCore.h.
void RegisterCharacterTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<CharacterCore>();
    registry.RegisterComponent<CharacterMovement>();
    registry.RegisterComponent<CharacterEffectRenderer>();
    registry.RegisterComponent<EnemyCore>();
    registry.RegisterComponent<EnemyMovement>();
    registry.RegisterComponent<CharacterAnimation>();
    registry.RegisterComponent<EnemyAnimation>();
    registry.RegisterComponent<EnemyPreview>();
}

}  // namespace game
