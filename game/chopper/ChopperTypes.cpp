/*
 * Makes the concrete chopper components known to the type registry and ties the combat tallies to
 * the process reset. ChopperWeapon and ChopperGun are absent because they are abstract; only the
 * guns and the saw built on them can be created.
 */
#include "game/chopper/ChopperTypes.h"

#include "engine/core/ProcessHooks.h"
#include "engine/core/TypeRegistry.h"
#include "game/chopper/BasicBullet.h"
#include "game/chopper/BasicGun.h"
#include "game/chopper/Chopper.h"
#include "game/chopper/CombatLog.h"
#include "game/chopper/GatlingGun.h"
#include "game/chopper/ObjectVanish.h"
#include "game/chopper/RagdollActivator.h"
#include "game/chopper/RocketLauncher.h"
#include "game/chopper/Saw.h"
#include "game/chopper/ShieldObject.h"
#include "game/chopper/UpwardGun.h"

namespace game {

void RegisterChopperTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<Chopper>();
    registry.RegisterComponent<ChopperBodyChip>();
    registry.RegisterComponent<ChopperCockpit>();
    registry.RegisterComponent<LocalGravity>();
    registry.RegisterComponent<BasicGun>();
    registry.RegisterComponent<GatlingGun>();
    registry.RegisterComponent<UpwardGun>();
    registry.RegisterComponent<DownwardGun>();
    registry.RegisterComponent<Saw>();
    registry.RegisterComponent<RocketLauncher>();
    registry.RegisterComponent<DamageArea>();
    registry.RegisterComponent<BasicBullet>();
    registry.RegisterComponent<GatlingBullet>();
    registry.RegisterComponent<ShieldObject>();
    registry.RegisterComponent<RagdollActivator>();
    registry.RegisterComponent<ObjectVanish>();
    // The tallies are static, not held by a component, so destroying the fight's objects leaves
    // them filled; the hook keeps them from carrying over a process reset.
    engine::AddProcessResetHook(&CombatLog::Reset);
}

}  // namespace game
