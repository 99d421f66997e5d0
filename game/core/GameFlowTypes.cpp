/*
 * Enters the components and the record in the type registry and ties the event bus to process
 * reset, so that listeners and raise counts do not carry over into the next run.
 */
#include "game/core/GameFlowTypes.h"

#include "engine/core/ProcessHooks.h"
#include "game/core/InGameEvents.h"
#include "game/core/LoadingWindow.h"
#include "game/core/RandomIntBehaviour.h"
#include "game/core/Rotate.h"
#include "game/core/RotationGround.h"

namespace game {

void RegisterGameFlowTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<LoadingWindow>();
    registry.RegisterComponent<Rotate>();
    registry.RegisterComponent<RotationGround>();
    registry.RegisterRecord<RandomIntBehaviour>();
    engine::AddProcessResetHook(&InGameEvents::Reset);
}

}  // namespace game
