#pragma once
// Bullet-side state of the physics components. Only engine/physics sources include this,
// and the step benchmark, which copies our Bullet world into a plain one.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/BodyDamping.h"

namespace engine {
class Collider;
class PhysicsWorld;
class Joint;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

// What a Bullet collision object stands for (its user index).
enum class ObjectKind : int { Body = 1, Collider = 2 };

struct ColliderState;
struct JointState;

struct BodyState {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;  // only when one plain shape cannot do
    std::vector<ColliderState*> solids;         // in child order of the body's shape
    std::vector<ColliderState*> triggers;       // own objects that ride on the body
    std::vector<JointState*> joints;            // joints on either end of this body
    uint64_t poseVersion = 0;                   // transform version last synced
    btTransform previous;                       // pose before the step, for swept tests
    btVector3 previousVelocity{0, 0, 0};        // speed before the step
    bool inWorld = false;
    bool shapeDirty = true;
    int32_t group = 0;  // layers of its solids, and the layers they collide with
    int32_t mask = 0;
    float contactReach = 0.0f;  // how far apart Bullet keeps contact points for its shape
    BodyDamping damping;
};

struct ColliderState {
    Collider* collider = nullptr;
    uint32_t serial = 0;  // order of entry into the world; never reused
    std::unique_ptr<btCollisionShape> shape;
    BodyState* body = nullptr;                  // the body it rides on, or null when static
    std::unique_ptr<btCollisionObject> object;  // static colliders and triggers only
    btTransform local;                          // pose relative to the body (static: world)
    uint64_t poseVersion = 0;                   // static colliders: transform version last synced
    Vector3 scale{1.0f};                        // lossy scale the shape was built for
    int layer = 0;
    bool placed = false;
    bool shapeDirty = true;
    float boundingRadius = 0.0f;
    float contactReach = 0.0f;  // own objects only: as BodyState::contactReach
};

struct JointState {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyState* bodyA = nullptr;  // the joint's own body
    BodyState* bodyB = nullptr;  // the connected body; null for the world
    btTransform frameA;          // joint frame in each body's space, taken once
    btTransform frameB;
    bool configured = false;
    bool dirty = true;
    bool reported = false;  // a missing own body was logged
};

btDiscreteDynamicsWorld& BulletWorldOf(PhysicsWorld& world);

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace engine::physics_detail
