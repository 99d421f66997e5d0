/*
 * Forwards each static call to the PhysicsWorld instance and keeps no state of its own, so its
 * callers all share one gravity and one layer matrix.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int32_t layerMask) {
    return PhysicsWorld::Instance().OverlapSphere(center, radius, layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                      RaycastHit& hit) {
    return PhysicsWorld::Instance().Raycast(origin, direction, maxDistance, layerMask, hit);
}

// For callers that need only a yes or no: the hit details are filled in and dropped.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, maxDistance, layerMask, hit);
}

Vector3 Physics::Gravity() {
    return PhysicsWorld::Instance().Gravity();
}

void Physics::SetGravity(const Vector3& gravity) {
    PhysicsWorld::Instance().SetGravity(gravity);
}

// The world records which layers collide, the opposite of what is asked here, so the flag is
// negated on the way in and again in the getter below.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Instance().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !PhysicsWorld::Instance().LayersCollide(layerA, layerB);
}

}  // namespace engine
