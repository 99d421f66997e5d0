/*
 * Registers the input component and has the process reset clear the static platform and mouse
 * state of SATouchInfo.
 */
#include "game/input/InputTypes.h"

#include "engine/core/ProcessHooks.h"
#include "engine/core/TypeRegistry.h"
#include "game/input/InputManager.h"

namespace game {

void RegisterInputTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<InputManager>();
    engine::AddProcessResetHook(&SATouchInfo::Reset);
}

}  // namespace game
