/*
 * Sets up the Bullet world and carries changes from settings and components into it. The public
 * methods are thin and pass the work to Impl, which holds the body, collider and joint states and
 * the layer masks. A component's _state pointer links it to its entry there, and Add skips a
 * component that already has one. Gravity and body settings are applied at once, while changed
 * colliders are unplaced and changed joints marked dirty for a later step to take in.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSetting.h"
#include "engine/physics/WorldState.h"

namespace engine {

using namespace physics_detail;

namespace {

// Bullet fills pools for 4096 contact manifolds and collision algorithms at start-up, some
// megabytes cleared before the first frame; a fight touches a few hundred. Past the pool,
// Bullet takes them from the heap, so a smaller pool only saves the start.
btDefaultCollisionConstructionInfo CollisionPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

// --- The world's state ---------------------------------------------------------------

PhysicsWorld::Impl::Impl(Engine& owner) : engine(owner), config(CollisionPools()) {
    // Bit b of row a says whether layers a and b collide. All ones lets every pair collide until a
    // setting clears some bits.
    layerMasks.fill(0xFFFFFFFFu);
    dispatcher.setNearCallback(&Impl::NearCallback);
    world.setGravity(ToBullet(gravity));
    // A world that finds no settings record keeps this count; the default of 20 in PhysicsSetting
    // counts only once a record is applied.
    world.getSolverInfo().m_numIterations = 10;
    // Fast bodies are swept here (SweepFastBodies), which also stops them where they
    // first strike a solid; Bullet's own continuous collision would sweep them twice more.
    world.getDispatchInfo().m_useContinuous = false;
    // Only what moves has its box updated each step: static colliders when moved (Sync).
    world.setForceUpdateAllAabbs(false);
    // Bullet's child-pair callbacks are global function pointers without user data, so they serve
    // one world at a time: the one constructed last takes them over.
    current = this;
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
}

// Constraints go first because they refer to bodies; then collision objects and bodies leave the
// Bullet world while it still exists. Components can outlive this world, so their _state pointers
// are cleared too, or they would point at freed states.
PhysicsWorld::Impl::~Impl() {
    for (auto& joint : joints)
        DestroyConstraint(*joint);
    for (auto& collider : colliders)
        if (collider->object) world.removeCollisionObject(collider->object.get());
    for (auto& body : bodies)
        if (body->inWorld) world.removeRigidBody(body->body.get());
    for (auto& joint : joints)
        joint->joint->_state = nullptr;
    for (auto& collider : colliders)
        collider->collider->_state = nullptr;
    for (auto& body : bodies)
        body->rigidbody->_state = nullptr;
    // A world constructed later may own the global callbacks by now, and clearing them here would
    // switch off its filtering.
    if (current == this) {
        current = nullptr;
        gCompoundChildShapePairCallback = nullptr;
        gCompoundCompoundChildShapePairCallback = nullptr;
    }
}

// --- The system ------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : _impl(std::make_unique<Impl>(engine)) {
    // The record is optional: without an asset database or the file, the values set by Impl's
    // constructor stand.
    if (auto* assets = engine.GetSystem<AssetDatabase>();
        assets != nullptr && assets->Exists("settings", "PhysicsSetting", ".json")) {
        // The cast to a reference throws std::bad_cast if the loaded record is of another type.
        ApplySetting(dynamic_cast<PhysicsSetting&>(assets->LoadRecord("PhysicsSetting")));
    }
}

PhysicsWorld::~PhysicsWorld() = default;

// HasInstance is asked first, so this can be called when no engine exists, as a component's
// destructor may do.
PhysicsWorld* PhysicsWorld::Find() {
    return Engine::HasInstance() ? Engine::Instance().GetSystem<PhysicsWorld>() : nullptr;
}

PhysicsWorld& PhysicsWorld::Instance() {
    PhysicsWorld* world = Engine::Instance().GetSystem<PhysicsWorld>();
    if (world == nullptr) throw std::logic_error("this engine has no physics");
    return *world;
}

void PhysicsWorld::OnFixedStep() {
    Step(_impl->engine.GetTime().fixedDeltaTime);
}

void PhysicsWorld::Step(float seconds) {
    _impl->Step(seconds);
}

// Pairs are only switched off here: one ignored earlier stays ignored even when this setting does
// not list it.
void PhysicsWorld::ApplySetting(const PhysicsSetting& setting) {
    SetGravity(setting.Gravity());
    SetSolverIterations(setting.SolverIterations());
    for (const LayerPair& pair : setting.IgnoredLayerPairs())
        SetLayersCollide(pair.layerA, pair.layerB, false);
}

Vector3 PhysicsWorld::Gravity() const {
    return _impl->gravity;
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _impl->gravity = gravity;
    _impl->world.setGravity(ToBullet(gravity));
    // Bullet's world setter reaches only active bodies and knows nothing of _useGravity, so the
    // settings of each body are applied again.
    for (auto& state : _impl->bodies)
        _impl->ApplyBodySettings(*state);
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    return _impl->LayersCollide(layerA, layerB);
}

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
    // The table stays symmetric because both rows are written. Ignoring layers 3 and 5 clears bit
    // 5 (0x20) in row 3 and bit 3 (0x08) in row 5.
    auto set = [&](int row, int column) {
        uint32_t& mask = _impl->layerMasks[static_cast<size_t>(row)];
        mask = collide ? (mask | (1u << column)) : (mask & ~(1u << column));
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Broadphase masks are taken when objects enter the world: put everything back in.
    for (auto& cs : _impl->colliders) {
        if (cs->placed) _impl->Unplace(*cs);
    }
}

int32_t PhysicsWorld::SolverIterations() const {
    return _impl->world.getSolverInfo().m_numIterations;
}

void PhysicsWorld::SetSolverIterations(int32_t iterations) {
    // Zero or a negative count becomes 1, so the solver runs at least once.
    _impl->world.getSolverInfo().m_numIterations = std::max(1, iterations);
}

btDiscreteDynamicsWorld& physics_detail::BulletWorldOf(PhysicsWorld& world) {
    return world._impl->world;
}

// --- Component registration ---------------------------------------------------------------

void PhysicsWorld::Add(Rigidbody& body) {
    if (body._state == nullptr) _impl->AddBody(body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    _impl->RemoveBody(body);
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider._state == nullptr) _impl->AddCollider(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    _impl->RemoveCollider(collider);
}

void PhysicsWorld::Add(Joint& joint) {
    if (joint._state == nullptr) _impl->AddJoint(joint);
}

void PhysicsWorld::Remove(Joint& joint) {
    _impl->RemoveJoint(joint);
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& body) {
    if (body._state != nullptr) _impl->ApplyBodySettings(*body._state);
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (ColliderState* cs = collider._state) {
        cs->shapeDirty = true;
        _impl->Unplace(*cs);
    }
}

void PhysicsWorld::JointChanged(Joint& joint, bool reconfigure) {
    if (JointState* state = joint._state) {
        // Frames are recomputed only on request; other changes keep them. The joint's own flag
        // marks which one changed, the world's flag that there is at least one to look at.
        if (reconfigure) Impl::ConfigureFrames(*state);
        state->dirty = true;
        _impl->jointsDirty = true;
    }
}

}  // namespace engine
