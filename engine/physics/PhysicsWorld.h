#pragma once
// The physics engine system (on Bullet). Once per fixed step of 0.02 s scaled time, after
// every FixedUpdate, it takes in what game code changed (moved transforms, new bodies,
// colliders and joints), steps the simulation, writes simulated poses back to their
// transforms, and delivers contact and trigger callbacks.
//
// Callbacks of one step go out after the step, to the components of both objects (and of
// the objects holding their bodies), in four groups: trigger begins, collision begins,
// trigger ends, collision ends; within a group by the colliders' entry into the world.
// So everything a trigger began to touch in a step is told before any collision of that
// step can switch the trigger off, whatever order the colliders were created in. A
// callback that disables a collider, deactivates or destroys an object drops the rest of
// that collider's callbacks of the step; its other contacts end without exit callbacks.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/Collision.h"
#include "engine/physics/DebugLine.h"

class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Engine;
class Joint;
class PhysicsSetting;
class Rigidbody;
class PhysicsWorld;

namespace physics_detail {
btDiscreteDynamicsWorld& BulletWorldOf(PhysicsWorld& world);  // see PhysicsInternal.h
}

class PhysicsWorld final : public IEngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    static PhysicsWorld& Instance();  // of the running engine; throws when it has none
    static PhysicsWorld* Find();      // of the running engine, or null

    void OnFixedStep() override;
    void Step(float seconds);  // one simulation step with its callbacks

    void ApplySetting(const PhysicsSetting& setting);
    Vector3 Gravity() const;
    void SetGravity(const Vector3& gravity);
    bool LayersCollide(int layerA, int layerB) const;
    void SetLayersCollide(int layerA, int layerB, bool collide);
    int32_t SolverIterations() const;
    void SetSolverIterations(int32_t iterations);

    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int32_t layerMask);
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                 RaycastHit& hit);

    void DebugLines(std::vector<DebugLine>& lines);  // appends outlines and joint axes

    // Called by the physics components as they enter and leave the world.
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    void BodySettingsChanged(Rigidbody& body);
    void ColliderChanged(Collider& collider);
    void JointChanged(Joint& joint, bool reconfigure);

    struct Impl;

private:
    friend btDiscreteDynamicsWorld& physics_detail::BulletWorldOf(PhysicsWorld& world);
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
