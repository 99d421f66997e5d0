#pragma once
// The physics world's own state, shared by its parts: bodies and colliders
// (WorldBodies.cpp, WorldColliders.cpp), joints (WorldJoints.cpp), the step
// (WorldStep.cpp), the fast-body sweep (FastBodySweep.cpp) and contact delivery
// (ContactDispatch.cpp). Only engine/physics sources include this.

#include <array>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstraintSolver.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SortedBroadphase.h"

class btGeneric6DofSpring2Constraint;

namespace engine {

class HingeJoint;
class SpringJoint;

struct PhysicsWorld::Impl {
    using BodyState = physics_detail::BodyState;
    using ColliderState = physics_detail::ColliderState;
    using JointState = physics_detail::JointState;
    using ObjectKind = physics_detail::ObjectKind;

    class Dispatcher final : public btCollisionDispatcher {
    public:
        Dispatcher(btCollisionConfiguration* config, Impl& owner)
            : btCollisionDispatcher(config), impl(owner) {}
        Impl& impl;
    };

    class World final : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    protected:
        // Bullet also predicts every body's pose here, for its continuous collision only;
        // the step's poses come from integrating after the solve (WorldStep.cpp).
        void predictUnconstraintMotion(btScalar timeStep) override;
        // Continuous collision is ours (SweepFastBodies): with Bullet's off, its pass for
        // predicted contacts would only integrate every body's pose once more, for nothing.
        void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
        // One group in a fixed order instead of islands (WorldSolve.cpp).
        void calculateSimulationIslands() override;
        void solveConstraints(btContactSolverInfo& solverInfo) override;

    private:
        std::vector<btCollisionObject*> solveBodies;
        std::vector<btPersistentManifold*> solveManifolds;
        std::vector<btTypedConstraint*> solveJoints;
    };

    struct Side {
        BodyState* body = nullptr;
        ColliderState* single = nullptr;  // the one collider this object stands for, if it is one
        bool trigger = false;
    };

    struct ContactPair {
        Handle<Collider> low;  // the collider with the smaller serial
        Handle<Collider> high;
        uint32_t lowSerial = 0;
        uint32_t highSerial = 0;
        bool trigger = false;
        uint64_t stamp = 0;
        Vector3 point{0.0f};
        Vector3 normal{0.0f};  // towards `low`
    };

    struct Event {
        uint64_t key;
        bool begin;
        ContactPair pair;
    };

    struct SweepHit {
        ColliderState* other;
        float fraction;
        btVector3 point;
        btVector3 normal;  // towards the moving collider
    };

    explicit Impl(Engine& owner);
    ~Impl();

    Engine& engine;
    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher{&config, *this};
    physics_detail::SortedBroadphase broadphase;
    physics_detail::ConstraintSolver solver;
    World world{&dispatcher, &broadphase, &solver, &config};
    btEmptyShape emptyShape;

    std::vector<std::unique_ptr<BodyState>> bodies;
    std::vector<std::unique_ptr<ColliderState>> colliders;  // in serial order
    std::vector<std::unique_ptr<JointState>> joints;
    std::vector<JointState*> sprungHinges;         // built hinges whose spring does work
    std::vector<ColliderState*> pendingColliders;  // to be placed on a body or in the world
    std::vector<std::pair<int, BodyState*>> writeOrder;
    uint32_t nextSerial = 1;
    bool jointsDirty = false;
    bool aabbsStale = true;

    std::array<uint32_t, 32> layerMasks{};  // bit j of entry i: layers i and j collide
    Vector3 gravity{0.0f, -9.81f, 0.0f};

    std::unordered_map<uint64_t, ContactPair> contacts;
    std::vector<Event> events;
    std::vector<std::vector<SweepHit>> pathHits;  // per collider of the body being swept
    std::vector<btCollisionObject*> candidates;   // near the path of the body being swept
    std::vector<SweepHit> impactHits;             // where the body being swept first struck
    uint64_t stamp = 0;

    // --- lookups (inline: the broad phase and the sweep ask them for every pair) ---

    static Side Describe(const btCollisionObject* object) {
        Side side;
        if (object->getUserIndex() == static_cast<int>(ObjectKind::Body)) {
            side.body = static_cast<BodyState*>(object->getUserPointer());
            if (!side.body->compound && !side.body->solids.empty()) side.single = side.body->solids[0];
        } else if (object->getUserIndex() == static_cast<int>(ObjectKind::Collider)) {
            side.single = static_cast<ColliderState*>(object->getUserPointer());
            side.body = side.single->body;
            side.trigger = side.single->collider->IsTrigger();
        }
        return side;
    }

    // The collider behind a Bullet object and, for a compound body, its child index.
    static ColliderState* Resolve(const btCollisionObject* object, int childIndex) {
        if (object->getUserIndex() == static_cast<int>(ObjectKind::Collider))
            return static_cast<ColliderState*>(object->getUserPointer());
        if (object->getUserIndex() != static_cast<int>(ObjectKind::Body)) return nullptr;
        const BodyState* body = static_cast<BodyState*>(object->getUserPointer());
        if (body->solids.empty()) return nullptr;
        if (!body->compound) return body->solids[0];
        if (childIndex < 0 || childIndex >= static_cast<int>(body->solids.size())) return nullptr;
        return body->solids[static_cast<size_t>(childIndex)];
    }

    static bool IsSimulated(const BodyState* body) {
        return body != nullptr && !body->rigidbody->IsKinematic();
    }

    bool LayersCollide(int a, int b) const {
        if (a < 0 || a > 31 || b < 0 || b > 31) return true;
        return (layerMasks[static_cast<size_t>(a)] >> b) & 1u;
    }

    // Whether two objects take part in contacts: at least one body; never parts of the same
    // body; solids only with a simulated body on one side; no pair that a joint excludes.
    bool PairAllowed(const Side& a, const Side& b) const {
        if (a.body == nullptr && b.body == nullptr) return false;
        if (a.body != nullptr && a.body == b.body) return false;
        if (!a.trigger && !b.trigger && !IsSimulated(a.body) && !IsSimulated(b.body)) return false;
        if (a.body != nullptr && b.body != nullptr && !a.body->body->checkCollideWith(b.body->body.get()))
            return false;
        if (a.single != nullptr && b.single != nullptr && !LayersCollide(a.single->layer, b.single->layer))
            return false;
        return true;
    }

    static btTransform PoseOf(const Transform& transform) {
        return btTransform(physics_detail::ToBullet(transform.Rotation()),
                           physics_detail::ToBullet(transform.Position()));
    }

    static btTransform ColliderPoseOf(const Collider& collider) {
        const Transform& transform = collider.GetTransform();
        return btTransform(physics_detail::ToBullet(transform.Rotation()),
                           physics_detail::ToBullet(collider.WorldCenter()));
    }

    // --- bodies (WorldBodies.cpp) ---
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    float DragFactor(float drag) const;
    void ApplyBodySettings(BodyState& state);
    void RebuildBody(BodyState& state);

    // --- colliders (WorldColliders.cpp) ---
    static std::unique_ptr<btCollisionShape> BuildShape(Collider& collider, float& boundingRadius);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    BodyState* Unplace(ColliderState& cs);
    static BodyState* FindBody(const Collider& collider);
    void Place(ColliderState& cs);
    bool RefitIfScaled(ColliderState& cs);

    // --- joints (WorldJoints.cpp) ---
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void DestroyConstraint(JointState& js);
    static float EffectiveMass(const BodyState* a, const BodyState* b);
    static void ConfigureFrames(JointState& js);
    static bool SpringWorks(const HingeJoint& hinge);
    static std::unique_ptr<btTypedConstraint> MakeHinge(const HingeJoint& hinge, const JointState& js,
                                                        btRigidBody& a, btRigidBody& b);
    static float InverseInertiaAbout(const btRigidBody& body, const btVector3& axis);
    void ApplyHingeSprings(float dt);
    std::unique_ptr<btTypedConstraint> MakeSpring(const SpringJoint& spring, const JointState& js, float mass,
                                                  btRigidBody& a, btRigidBody& b) const;
    static void SetStopParams(btGeneric6DofSpring2Constraint& constraint);
    void BuildJoint(JointState& js);

    // --- the step (WorldStep.cpp) ---
    void Sync();
    void PrepareQuery();
    void Step(float seconds);
    void WriteBack();

    // --- fast bodies (FastBodySweep.cpp) ---
    struct SweepCallback;
    void Sweep(ColliderState& cs, const btTransform& from, const btTransform& to, std::vector<SweepHit>& hits,
               float radius = 0.0f);
    void SweepColliders(BodyState& state, const btTransform& to);
    float SolidCut(const BodyState& state) const;
    void TouchAlong(BodyState& state, float cut);
    void SweepFastBodies(float seconds);
    void StopAtFirstImpact(BodyState& state);

    // --- contacts (ContactDispatch.cpp) ---
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    static bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b);
    void Touch(ColliderState& a, ColliderState& b, const btVector3& point, const btVector3& normalTowardsA);
    void CollectContacts();
    void EndLostContacts();
    void ForgetContacts(uint32_t serial);
    static Collider* Live(const Handle<Collider>& handle, uint32_t serial);
    template <class F>
    void Notify(const Event& event, bool lowSide, const char* name, F&& call);
    void Dispatch();

    static Impl* current;  // the world of the running engine, for Bullet's shape-pair filter
};

}  // namespace engine
