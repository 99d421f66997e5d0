/*
 * Makes SaveDataManager known to the type registry as a component, so the registry can handle it
 * by type.
 */
#include "game/save/SaveTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/save/SaveDataManager.h"

namespace game {

void RegisterSaveTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<SaveDataManager>();
}

}  // namespace game
