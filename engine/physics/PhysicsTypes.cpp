/*
 * Hands the physics component types and the settings record to the type registry, one call per
 * type, so a new physics type needs its own line here.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsSetting.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SandboxComponents.h"
#include "engine/physics/SpringJoint.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.RegisterComponent<Rigidbody>();
    registry.RegisterComponent<SphereCollider>();
    registry.RegisterComponent<BoxCollider>();
    registry.RegisterComponent<CapsuleCollider>();
    registry.RegisterComponent<HingeJoint>();
    registry.RegisterComponent<SpringJoint>();
    registry.RegisterComponent<OrbitMover>();
    registry.RegisterComponent<RayProbe>();
    registry.RegisterComponent<ContactReporter>();
    // A record, not a component: PhysicsWorld asks the asset database for it by the name
    // "PhysicsSetting".
    registry.RegisterRecord<PhysicsSetting>();
}

}  // namespace engine
