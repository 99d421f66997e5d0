#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsSetting.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"

namespace engine {

using namespace physics_detail;

namespace {

// A manifold point this close (or closer) counts as a touch; Bullet keeps points a little
// beyond, and resting contacts hover around zero.
constexpr float CONTACT_OFFSET = 0.01f;
// Overlap queries accept shapes that just touch.
constexpr float QUERY_TOLERANCE = 1e-4f;

// Joint solver settings, tuned for choppers: a dozen blocks hinged to each other from
// both sides (over-constrained pairs) hanging on a stiff spring. A soft error correction
// keeps the redundant rows from fighting each other into jitter.
constexpr float JOINT_ERP = 0.4f;
constexpr float JOINT_CFM = 1e-5f;

PhysicsWorld::Impl* g_current = nullptr;  // the world of the running engine

// Bullet fills pools for 4096 contact manifolds and collision algorithms at start-up, some
// megabytes cleared before the first frame; a fight touches a few hundred. Past the pool,
// Bullet takes them from the heap, so a smaller pool only saves the start.
btDefaultCollisionConstructionInfo CollisionPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b);

}  // namespace

// --- The world's state ---------------------------------------------------------------

struct PhysicsWorld::Impl {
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
        // Continuous collision is ours (SweepFastBodies): with Bullet's off, its pass for
        // predicted contacts would only integrate every body's pose once more, for nothing.
        void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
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

    explicit Impl(Engine& owner) : engine(owner) {
        layerMasks.fill(0xFFFFFFFFu);
        dispatcher.setNearCallback(&Impl::NearCallback);
        world.setGravity(ToBullet(gravity));
        world.getSolverInfo().m_numIterations = 10;
        // Fast bodies are swept here (SweepFastBodies), which also stops them where they
        // first strike a solid; Bullet's own continuous collision would sweep them twice more.
        world.getDispatchInfo().m_useContinuous = false;
        g_current = this;
        gCompoundChildShapePairCallback = &ChildPairAllowed;
        gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
    }

    ~Impl() {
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
        if (g_current == this) {
            g_current = nullptr;
            gCompoundChildShapePairCallback = nullptr;
            gCompoundCompoundChildShapePairCallback = nullptr;
        }
    }

    Engine& engine;
    btDefaultCollisionConfiguration config{CollisionPools()};
    Dispatcher dispatcher{&config, *this};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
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

    // --- lookups ---

    static BodyState* BodyOf(const btCollisionObject* object) {
        return object->getUserIndex() == static_cast<int>(ObjectKind::Body)
                   ? static_cast<BodyState*>(object->getUserPointer())
                   : nullptr;
    }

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

    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info) {
        const Impl& impl = static_cast<Dispatcher&>(dispatcher).impl;
        const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (!impl.PairAllowed(Describe(a), Describe(b))) {
            // Drop what the pair had, so a pair that stops qualifying leaves no stale touch.
            if (pair.m_algorithm != nullptr) {
                pair.m_algorithm->~btCollisionAlgorithm();
                dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
                pair.m_algorithm = nullptr;
            }
            return;
        }
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    }

    // --- poses ---

    static btTransform PoseOf(const Transform& transform) {
        return btTransform(ToBullet(transform.Rotation()), ToBullet(transform.Position()));
    }

    static btTransform ColliderPoseOf(const Collider& collider) {
        const Transform& transform = collider.GetTransform();
        return btTransform(ToBullet(transform.Rotation()), ToBullet(collider.WorldCenter()));
    }

    // --- bodies ---

    void AddBody(Rigidbody& rigidbody) {
        auto state = std::make_unique<BodyState>();
        state->rigidbody = &rigidbody;
        const btTransform pose = PoseOf(rigidbody.GetTransform());
        btRigidBody::btRigidBodyConstructionInfo info(rigidbody.Mass(), nullptr, &emptyShape);
        info.m_startWorldTransform = pose;
        info.m_friction = 0.6f;
        info.m_restitution = 0.0f;
        state->body = std::make_unique<btRigidBody>(info);
        state->body->setUserIndex(static_cast<int>(ObjectKind::Body));
        state->body->setUserPointer(state.get());
        state->body->forceActivationState(DISABLE_DEACTIVATION);
        // No gyroscopic torque, as game physics engines usually have it: it is nil for the
        // spheres most bodies are, and would cost a solve per body and step.
        state->body->setFlags(state->body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
        state->poseVersion = rigidbody.GetTransform().PoseVersion();
        state->previous = pose;
        rigidbody._state = state.get();
        // Colliders at or below the body that were static or on a body above move to it.
        for (Collider* collider : rigidbody.GetGameObject().GetComponentsInChildren<Collider>()) {
            if (ColliderState* cs = collider->_state) Unplace(*cs);
        }
        bodies.push_back(std::move(state));
    }

    void RemoveBody(Rigidbody& rigidbody) {
        BodyState* state = rigidbody._state;
        if (state == nullptr) return;
        for (JointState* joint : std::vector<JointState*>(state->joints)) {
            DestroyConstraint(*joint);
            joint->dirty = true;
            jointsDirty = true;
        }
        for (ColliderState* cs : std::vector<ColliderState*>(state->solids))
            Unplace(*cs);
        for (ColliderState* cs : std::vector<ColliderState*>(state->triggers))
            Unplace(*cs);
        if (state->inWorld) world.removeRigidBody(state->body.get());
        rigidbody._state = nullptr;
        std::erase_if(bodies, [&](const auto& b) { return b.get() == state; });
    }

    float DragFactor(float drag) const {
        // Per step the speed is divided by (1 + drag * dt); Bullet damps by (1 - d)^dt.
        const float dt = engine.GetTime().fixedDeltaTime;
        if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
        return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
    }

    void ApplyBodySettings(BodyState& state) {
        const Rigidbody& rb = *state.rigidbody;
        btRigidBody& body = *state.body;
        const bool wasKinematic = body.isKinematicObject();
        if (rb.IsKinematic()) {
            body.setMassProps(0.0f, btVector3(0, 0, 0));
            // Kinematic, not static: Bullet keeps static objects out of its moving list.
            body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                   btCollisionObject::CF_KINEMATIC_OBJECT);
        } else {
            btVector3 inertia(0, 0, 0);
            if (state.solids.empty()) {
                inertia.setValue(0.1f * rb.Mass(), 0.1f * rb.Mass(), 0.1f * rb.Mass());
            } else {
                body.getCollisionShape()->calculateLocalInertia(rb.Mass(), inertia);
            }
            body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setMassProps(rb.Mass(), inertia);
            body.updateInertiaTensor();
        }
        if (wasKinematic != rb.IsKinematic()) {
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.clearForces();
            body.setInterpolationWorldTransform(body.getWorldTransform());
        }
        const RigidbodyConstraints freeze = rb.Constraints();
        auto axis = [&](RigidbodyConstraints flag) { return HasFlag(freeze, flag) ? 0.0f : 1.0f; };
        body.setLinearFactor(btVector3(axis(RigidbodyConstraints::FreezePositionX),
                                       axis(RigidbodyConstraints::FreezePositionY),
                                       axis(RigidbodyConstraints::FreezePositionZ)));
        body.setAngularFactor(btVector3(axis(RigidbodyConstraints::FreezeRotationX),
                                        axis(RigidbodyConstraints::FreezeRotationY),
                                        axis(RigidbodyConstraints::FreezeRotationZ)));
        // Bullet's factors only filter forces; a frozen axis must also lose the speed it had.
        body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
        body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
        if (rb.UseGravity() && !rb.IsKinematic()) {
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(ToBullet(gravity));
        } else {
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0, 0, 0));
        }
        body.setDamping(DragFactor(rb.Drag()), DragFactor(rb.AngularDrag()));
        body.activate(true);
    }

    void RebuildBody(BodyState& state) {
        btRigidBody& body = *state.body;
        if (state.inWorld) world.removeRigidBody(&body);
        state.compound.reset();
        std::sort(state.solids.begin(), state.solids.end(),
                  [](const ColliderState* a, const ColliderState* b) { return a->serial < b->serial; });
        state.group = 0;
        state.mask = 0;
        btCollisionShape* shape = &emptyShape;
        const bool plain = state.solids.size() == 1 &&
                           state.solids[0]->local.getOrigin().length2() < 1e-12f &&
                           std::abs(state.solids[0]->local.getRotation().getW()) > 1.0f - 1e-7f;
        if (plain) {
            shape = state.solids[0]->shape.get();
        } else if (!state.solids.empty()) {
            state.compound = std::make_unique<btCompoundShape>(state.solids.size() > 8);
            for (ColliderState* cs : state.solids)
                state.compound->addChildShape(cs->local, cs->shape.get());
            shape = state.compound.get();
        }
        for (const ColliderState* cs : state.solids) {
            state.group |= static_cast<int32_t>(1u << cs->layer);
            state.mask |= static_cast<int32_t>(layerMasks[static_cast<size_t>(cs->layer)]);
        }
        body.setCollisionShape(shape);
        ApplyBodySettings(state);
        world.addRigidBody(&body, state.group, state.mask);
        state.inWorld = true;
        state.shapeDirty = false;
        aabbsStale = true;
    }

    // --- colliders ---

    static std::unique_ptr<btCollisionShape> BuildShape(Collider& collider, float& boundingRadius) {
        std::unique_ptr<btCollisionShape> shape;
        if (auto* sphere = dynamic_cast<SphereCollider*>(&collider)) {
            const float radius = std::max(sphere->WorldRadius(), 1e-4f);
            shape = std::make_unique<btSphereShape>(radius);
            boundingRadius = radius;
        } else if (auto* box = dynamic_cast<BoxCollider*>(&collider)) {
            const Vector3 half = glm::max(glm::abs(box->WorldSize()) * 0.5f, Vector3(1e-4f));
            auto boxShape = std::make_unique<btBoxShape>(ToBullet(half));
            boxShape->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
            shape = std::move(boxShape);
            boundingRadius = std::min({half.x, half.y, half.z});
        } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(&collider)) {
            const float radius = std::max(capsule->WorldRadius(), 1e-4f);
            const float cylinder = std::max(capsule->WorldHeight() - 2.0f * radius, 0.0f);
            switch (capsule->Direction()) {
                case CapsuleDirection::X:
                    shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
                    break;
                case CapsuleDirection::Y:
                    shape = std::make_unique<btCapsuleShape>(radius, cylinder);
                    break;
                case CapsuleDirection::Z:
                    shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
                    break;
            }
            boundingRadius = radius;
        }
        return shape;
    }

    void AddCollider(Collider& collider) {
        auto state = std::make_unique<ColliderState>();
        state->collider = &collider;
        state->serial = nextSerial++;
        state->layer = collider.GetGameObject().Layer();
        collider._state = state.get();
        pendingColliders.push_back(state.get());
        colliders.push_back(std::move(state));
    }

    void RemoveCollider(Collider& collider) {
        ColliderState* state = collider._state;
        if (state == nullptr) return;
        BodyState* body = Unplace(*state);
        ForgetContacts(state->serial);
        if (body != nullptr && body->shapeDirty) RebuildBody(*body);
        std::erase(pendingColliders, state);
        collider._state = nullptr;
        std::erase_if(colliders, [&](const auto& c) { return c.get() == state; });
    }

    // Takes a collider off its body (or out of the world) until it is placed again;
    // returns the body it was on, whose shape must be rebuilt before Bullet uses it again.
    BodyState* Unplace(ColliderState& cs) {
        if (cs.object) {
            world.removeCollisionObject(cs.object.get());
            cs.object.reset();
        }
        BodyState* body = cs.body;
        if (body != nullptr) {
            std::erase(body->solids, &cs);
            std::erase(body->triggers, &cs);
            if (!cs.collider->IsTrigger()) body->shapeDirty = true;
        }
        cs.body = nullptr;
        if (cs.placed) pendingColliders.push_back(&cs);
        cs.placed = false;
        return body;
    }

    static BodyState* FindBody(const Collider& collider) {
        for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
            if (const auto* rb = t->GetGameObject().GetComponent<Rigidbody>();
                rb != nullptr && rb->_state != nullptr)
                return rb->_state;
        }
        return nullptr;
    }

    void Place(ColliderState& cs) {
        Collider& collider = *cs.collider;
        cs.layer = collider.GetGameObject().Layer();
        if (cs.shapeDirty || !cs.shape) {
            cs.shape = BuildShape(collider, cs.boundingRadius);
            cs.shape->setUserPointer(&cs);
            cs.shapeDirty = false;
        }
        const btTransform pose = ColliderPoseOf(collider);
        cs.body = FindBody(collider);
        cs.poseVersion = collider.GetTransform().PoseVersion();
        cs.scale = collider.GetTransform().LossyScale();
        const int32_t group = static_cast<int32_t>(1u << cs.layer);
        const int32_t mask = static_cast<int32_t>(layerMasks[static_cast<size_t>(cs.layer)]);
        if (cs.body != nullptr) {
            cs.local = PoseOf(cs.body->rigidbody->GetTransform()).inverse() * pose;
            if (!collider.IsTrigger()) {
                cs.body->solids.push_back(&cs);
                cs.body->shapeDirty = true;
                cs.placed = true;
                return;
            }
            cs.body->triggers.push_back(&cs);
        } else {
            cs.local = pose;
        }
        cs.object = std::make_unique<btCollisionObject>();
        cs.object->setCollisionShape(cs.shape.get());
        cs.object->setUserIndex(static_cast<int>(ObjectKind::Collider));
        cs.object->setUserPointer(&cs);
        int flags =
            cs.body != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        cs.object->setCollisionFlags(flags);
        cs.object->setWorldTransform(cs.body != nullptr ? cs.body->body->getWorldTransform() * cs.local
                                                        : pose);
        cs.object->forceActivationState(DISABLE_DEACTIVATION);
        cs.object->setFriction(0.6f);
        world.addCollisionObject(cs.object.get(), group, mask);
        cs.placed = true;
        aabbsStale = true;
    }

    // --- joints ---

    void DestroyConstraint(JointState& js) {
        std::erase(sprungHinges, &js);
        if (js.constraint) {
            world.removeConstraint(js.constraint.get());
            js.constraint.reset();
        }
        for (BodyState* body : {js.bodyA, js.bodyB}) {
            if (body != nullptr) std::erase(body->joints, &js);
        }
        js.bodyA = nullptr;
        js.bodyB = nullptr;
    }

    static float EffectiveMass(const BodyState* a, const BodyState* b) {
        const float ma = IsSimulated(a) ? a->rigidbody->Mass() : 0.0f;
        const float mb = IsSimulated(b) ? b->rigidbody->Mass() : 0.0f;
        if (ma > 0.0f && mb > 0.0f) return ma * mb / (ma + mb);
        return std::max(ma, mb);
    }

    // The joint frames in each body's space, from where the objects stand now: the joint
    // holds them as they are (anchors are configured automatically).
    static void ConfigureFrames(JointState& js) {
        const Joint& joint = *js.joint;
        const Transform& transform = joint.GetTransform();
        const btTransform poseA = PoseOf(transform);
        const Rigidbody* connected = joint.ConnectedBody();
        const btTransform poseB =
            connected != nullptr ? PoseOf(connected->GetTransform()) : btTransform::getIdentity();
        const btVector3 anchor = ToBullet(transform.TransformPoint(joint.Anchor()));
        btVector3 axis(0, 0, 1);
        if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
            const Vector3 local = hinge->Axis();
            if (glm::length(local) > 1e-6f) axis = ToBullet(glm::normalize(local));
        }
        js.frameA.setOrigin(poseA.inverse() * anchor);
        js.frameA.setRotation(shortestArcQuat(btVector3(0, 0, 1), axis));
        js.frameB = poseB.inverse() * poseA * js.frameA;
        js.configured = true;
    }

    static bool SpringWorks(const HingeJoint& hinge) {
        const JointSpring& spring = hinge.Spring();
        return hinge.UseSpring() && (spring.spring > 0.0f || spring.damper > 0.0f);
    }

    // Every hinge is Bullet's own: five rows, and a limit row only while the limit is
    // reached. A working spring is a torque added before each step (ApplyHingeSprings), so
    // it never softens the limits: Bullet's 6-dof spring constraint let a sprung hinge stop
    // short of its limit by more the stronger the spring was.
    static std::unique_ptr<btTypedConstraint> MakeHinge(const HingeJoint& hinge, const JointState& js,
                                                        btRigidBody& a, btRigidBody& b) {
        const JointLimits& limits = hinge.Limits();
        const float low = std::min(limits.min, limits.max) * DEG_TO_RAD;
        const float high = std::max(limits.min, limits.max) * DEG_TO_RAD;
        const float bounce = std::clamp(limits.bounciness, 0.0f, 1.0f);
        auto constraint = std::make_unique<btHingeConstraint>(a, b, js.frameA, js.frameB, false);
        if (hinge.UseLimits()) {
            constraint->setLimit(low, high, 1.0f, 1.0f, bounce);
        }
        constraint->setParam(BT_CONSTRAINT_ERP, JOINT_ERP);
        constraint->setParam(BT_CONSTRAINT_CFM, JOINT_CFM);
        constraint->setParam(BT_CONSTRAINT_STOP_ERP, JOINT_ERP);
        constraint->setParam(BT_CONSTRAINT_STOP_CFM, JOINT_CFM);
        return constraint;
    }

    // How readily a simulated body turns about `axis` (0: it does not turn).
    static float InverseInertiaAbout(const btRigidBody& body, const btVector3& axis) {
        if (body.getInvMass() <= 0.0f) return 0.0f;
        return std::max(axis.dot(body.getInvInertiaTensorWorld() * axis), 0.0f);
    }

    // The springs of sprung hinges turn both bodies towards the target angle. The push is
    // explicit, so strength and damping are held to what one step can integrate for the
    // bodies' own inertia about the axis (k dt^2 / I <= 1, c dt / I <= 1), whatever holds
    // them in place.
    void ApplyHingeSprings(float dt) {
        if (dt <= 0.0f) return;
        for (JointState* js : sprungHinges) {
            auto* constraint = static_cast<btHingeConstraint*>(js->constraint.get());
            const auto& hinge = static_cast<const HingeJoint&>(*js->joint);
            btRigidBody& a = constraint->getRigidBodyA();
            btRigidBody& b = constraint->getRigidBodyB();
            const btTransform frame = a.getWorldTransform() * js->frameA;
            const btVector3 axis = frame.getBasis().getColumn(2);
            const float inverse = InverseInertiaAbout(a, axis) + InverseInertiaAbout(b, axis);
            if (inverse <= 0.0f) continue;
            const float inertia = 1.0f / inverse;
            const JointSpring& spring = hinge.Spring();
            const float stiffness = std::min(std::max(spring.spring, 0.0f), inertia / (dt * dt));
            const float damping = std::min(std::max(spring.damper, 0.0f), inertia / dt);
            const float angle = constraint->getHingeAngle();
            const float speed = axis.dot(a.getAngularVelocity() - b.getAngularVelocity());
            float error = angle - spring.targetPosition * DEG_TO_RAD;
            error = std::remainder(error, 2.0f * SIMD_PI);
            const float torque = -stiffness * error - damping * speed;
            if (torque == 0.0f) continue;
            a.applyTorque(axis * torque);
            b.applyTorque(axis * -torque);
            a.activate();
            b.activate();
        }
    }

    std::unique_ptr<btTypedConstraint> MakeSpring(const SpringJoint& spring, const JointState& js, float mass,
                                                  btRigidBody& a, btRigidBody& b) const {
        auto constraint =
            std::make_unique<btGeneric6DofSpring2Constraint>(a, b, js.frameA, js.frameB, RO_XYZ);
        constraint->setLinearLowerLimit(btVector3(1, 1, 1));
        constraint->setLinearUpperLimit(btVector3(-1, -1, -1));
        constraint->setAngularLowerLimit(btVector3(1, 1, 1));
        constraint->setAngularUpperLimit(btVector3(-1, -1, -1));
        // The spring acts as an explicit force each step; keep it below what the step
        // can integrate (omega * dt <= 1.5) or it would feed energy in.
        const float dt = engine.GetTime().fixedDeltaTime;
        float stiffness = std::max(spring.Spring(), 0.0f);
        if (mass > 0.0f) stiffness = std::min(stiffness, 2.25f * mass / (dt * dt));
        const float damping = mass > 0.0f ? std::min(std::max(spring.Damper(), 0.0f), mass / dt)
                                          : std::max(spring.Damper(), 0.0f);
        for (int i = 0; i < 3; ++i) {
            constraint->enableSpring(i, true);
            constraint->setStiffness(i, stiffness, false);
            constraint->setDamping(i, damping, false);
            constraint->setEquilibriumPoint(i, 0.0f);
        }
        SetStopParams(*constraint);
        return constraint;
    }

    static void SetStopParams(btGeneric6DofSpring2Constraint& constraint) {
        for (int i = 0; i < 6; ++i) {
            constraint.setParam(BT_CONSTRAINT_STOP_ERP, JOINT_ERP, i);
            constraint.setParam(BT_CONSTRAINT_STOP_CFM, JOINT_CFM, i);
        }
    }

    void BuildJoint(JointState& js) {
        DestroyConstraint(js);
        js.dirty = false;
        Joint& joint = *js.joint;
        const Rigidbody* own = joint.GetGameObject().GetComponent<Rigidbody>();
        if (own == nullptr || own->_state == nullptr) {
            if (!js.reported && own == nullptr) {
                Log::Error(std::string(joint.TypeName()) + " on '" + joint.GetGameObject().Name() +
                           "' needs a Rigidbody on the same object");
            }
            js.reported = true;
            return;
        }
        const Rigidbody* connected = joint.ConnectedBody();
        if (joint.IsConnectedBodyLost() || connected == own) return;
        if (connected != nullptr && connected->_state == nullptr) return;  // until it is back
        BodyState* a = own->_state;
        BodyState* b = connected != nullptr ? connected->_state : nullptr;
        if (!js.configured) ConfigureFrames(js);
        btRigidBody& bodyB = b != nullptr ? *b->body : btTypedConstraint::getFixedBody();
        std::unique_ptr<btTypedConstraint> constraint;
        if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
            constraint = MakeHinge(*hinge, js, *a->body, bodyB);
        } else if (const auto* spring = dynamic_cast<const SpringJoint*>(&joint)) {
            constraint = MakeSpring(*spring, js, EffectiveMass(a, b), *a->body, bodyB);
        } else {
            return;
        }
        world.addConstraint(constraint.get(), !joint.EnableCollision());
        js.constraint = std::move(constraint);
        if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint);
            hinge != nullptr && SpringWorks(*hinge))
            sprungHinges.push_back(&js);
        js.bodyA = a;
        js.bodyB = b;
        a->joints.push_back(&js);
        if (b != nullptr) b->joints.push_back(&js);
        a->body->activate(true);
        if (b != nullptr) b->body->activate(true);
    }

    // --- the step ---

    // A collider whose object was rescaled by hand gets a new shape; true when it did.
    bool RefitIfScaled(ColliderState& cs) {
        if (cs.collider->GetTransform().LossyScale() == cs.scale) return false;
        cs.shapeDirty = true;
        if (BodyState* body = Unplace(cs)) RebuildBody(*body);
        Place(cs);
        return true;
    }

    // Takes in everything game code changed since the last step or query.
    void Sync() {
        for (auto& cs : colliders) {
            if (cs->placed && cs->layer != cs->collider->GetGameObject().Layer()) Unplace(*cs);
        }
        for (auto& state : bodies) {
            const Transform& transform = state->rigidbody->GetTransform();
            if (transform.PoseVersion() == state->poseVersion) continue;
            state->poseVersion = transform.PoseVersion();
            btRigidBody& body = *state->body;
            const btTransform pose = PoseOf(transform);
            body.setWorldTransform(pose);
            // Moves by hand teleport, as contacts and triggers expect; a kinematic body
            // keeps its interpolation pose, from which Bullet derives the speed it pushes
            // and drags its joints with.
            if (!body.isKinematicObject()) body.setInterpolationWorldTransform(pose);
            aabbsStale = true;
            for (auto* list : {&state->solids, &state->triggers}) {
                const bool rescaled = std::any_of(list->begin(), list->end(), [](const ColliderState* cs) {
                    return cs->collider->GetTransform().LossyScale() != cs->scale;
                });
                if (!rescaled) continue;
                for (ColliderState* cs : std::vector<ColliderState*>(*list))  // refits change the list
                    RefitIfScaled(*cs);
            }
        }
        if (!pendingColliders.empty()) {
            std::vector<ColliderState*> pending;
            pending.swap(pendingColliders);
            std::sort(pending.begin(), pending.end(),
                      [](const ColliderState* a, const ColliderState* b) { return a->serial < b->serial; });
            pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
            for (ColliderState* cs : pending) {
                if (!cs->placed) Place(*cs);
            }
        }
        for (auto& state : bodies) {
            if (state->shapeDirty) RebuildBody(*state);
        }
        for (auto& cs : colliders) {
            if (!cs->object) continue;
            if (cs->body != nullptr) {
                cs->object->setWorldTransform(cs->body->body->getWorldTransform() * cs->local);
            } else if (cs->collider->GetTransform().PoseVersion() != cs->poseVersion) {
                cs->poseVersion = cs->collider->GetTransform().PoseVersion();
                if (RefitIfScaled(*cs)) continue;
                cs->local = ColliderPoseOf(*cs->collider);
                cs->object->setWorldTransform(cs->local);
                aabbsStale = true;
            }
        }
        if (jointsDirty) {
            jointsDirty = false;
            for (auto& js : joints) {
                if (js->dirty) BuildJoint(*js);
            }
        }
    }

    void PrepareQuery() {
        Sync();
        if (aabbsStale) {
            world.updateAabbs();
            aabbsStale = false;
        }
    }

    void Step(float seconds) {
        Sync();
        for (auto& state : bodies) {
            state->previous = state->body->getWorldTransform();
            state->previousVelocity = state->body->getLinearVelocity();
        }
        ApplyHingeSprings(seconds);
        world.stepSimulation(seconds, 0, seconds);
        aabbsStale = true;
        ++stamp;
        events.clear();
        CollectContacts();
        SweepFastBodies(seconds);
        WriteBack();
        EndLostContacts();
        Dispatch();
    }

    // Simulated bodies give their pose to their transforms, parents before children.
    void WriteBack() {
        writeOrder.clear();
        for (auto& state : bodies) {
            if (!state->inWorld || state->rigidbody->IsKinematic()) continue;
            int depth = 0;
            for (const Transform* t = state->rigidbody->GetTransform().Parent(); t != nullptr;
                 t = t->Parent())
                ++depth;
            writeOrder.emplace_back(depth, state.get());
        }
        std::stable_sort(writeOrder.begin(), writeOrder.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [depth, state] : writeOrder) {
            Transform& transform = state->rigidbody->GetTransform();
            const btTransform& pose = state->body->getWorldTransform();
            transform.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
            state->poseVersion = transform.PoseVersion();
        }
    }

    void Touch(ColliderState& a, ColliderState& b, const btVector3& point, const btVector3& normalTowardsA) {
        ColliderState& low = a.serial < b.serial ? a : b;
        ColliderState& high = a.serial < b.serial ? b : a;
        const uint64_t key = (static_cast<uint64_t>(low.serial) << 32) | high.serial;
        auto [found, inserted] = contacts.try_emplace(key);
        ContactPair& pair = found->second;
        pair.stamp = stamp;
        pair.point = FromBullet(point);
        pair.normal = FromBullet(&low == &a ? normalTowardsA : -normalTowardsA);
        if (!inserted) return;
        pair.low = low.collider;
        pair.high = high.collider;
        pair.lowSerial = low.serial;
        pair.highSerial = high.serial;
        pair.trigger = low.collider->IsTrigger() || high.collider->IsTrigger();
        events.push_back({key, true, pair});
    }

    void CollectContacts() {
        const int count = dispatcher.getNumManifolds();
        for (int i = 0; i < count; ++i) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            const int points = manifold->getNumContacts();
            for (int j = 0; j < points; ++j) {
                const btManifoldPoint& point = manifold->getContactPoint(j);
                if (point.getDistance() > CONTACT_OFFSET) continue;
                ColliderState* a = Resolve(manifold->getBody0(), point.m_index0);
                ColliderState* b = Resolve(manifold->getBody1(), point.m_index1);
                if (a == nullptr || b == nullptr || a == b) continue;
                Touch(*a, *b, point.getPositionWorldOnB(), point.m_normalWorldOnB);
            }
        }
    }

    // A fast body can cross a thin collider within one step, or be turned away by a
    // predicted contact before it ever touches. Sweep the path it was heading along (up
    // to the first solid it would have struck) and, when it was deflected, the path it
    // took, and count what lies on them as touched.
    struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
        SweepCallback(const Impl& owner, ColliderState& moving, std::vector<SweepHit>& found)
            : impl(owner), self(moving), hits(found) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const Side me{self.body, &self, self.collider->IsTrigger()};
            return impl.PairAllowed(me, Describe(object));
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                 bool normalInWorldSpace) override {
            (void)normalInWorldSpace;
            const int child =
                result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
            ColliderState* other = Resolve(result.m_hitCollisionObject, child);
            if (other != nullptr && other != &self && impl.LayersCollide(self.layer, other->layer))
                hits.push_back(
                    {other, result.m_hitFraction, result.m_hitPointLocal, result.m_hitNormalLocal});
            return m_closestHitFraction;  // keep every hit: the fraction is never lowered
        }
        const Impl& impl;
        ColliderState& self;
        std::vector<SweepHit>& hits;
    };

    // Everything the broad phase finds near a path, whatever its filter.
    struct CandidateCollector final : btBroadphaseRayCallback {
        CandidateCollector(const btVector3& from, const btVector3& to, std::vector<btCollisionObject*>& found)
            : objects(found) {
            const btVector3 path = to - from;
            const btVector3 direction = path.fuzzyZero() ? btVector3(0, 0, 0) : path.normalized();
            for (int i = 0; i < 3; ++i) {
                m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
                m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
            }
            m_lambda_max = direction.dot(path);
        }
        bool process(const btBroadphaseProxy* proxy) override {
            objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
        std::vector<btCollisionObject*>& objects;
    };

    // Sweeps a sphere about the collider's centre (its own inscribed one unless `radius`
    // is given) past the candidates; `hits` gets what it met, nearest first.
    void Sweep(ColliderState& cs, const btTransform& from, const btTransform& to, std::vector<SweepHit>& hits,
               float radius = 0.0f) {
        hits.clear();
        btSphereShape probe(radius > 0.0f ? radius : cs.boundingRadius);
        SweepCallback callback(*this, cs, hits);
        const btTransform start = from * cs.local;
        const btTransform end = to * cs.local;
        for (btCollisionObject* object : candidates) {
            if (!callback.needsCollision(object->getBroadphaseHandle())) continue;
            btCollisionWorld::objectQuerySingle(&probe, start, end, object, object->getCollisionShape(),
                                                object->getWorldTransform(), callback, 0.0f);
        }
        std::sort(hits.begin(), hits.end(),
                  [](const SweepHit& a, const SweepHit& b) { return a.fraction < b.fraction; });
    }

    // Sweeps each collider of the body (solids, then triggers) along its path from where
    // it stood before the step; pathHits[i] holds what the i-th one met, nearest first.
    // One broad-phase pass, wide enough for every collider, serves them all.
    void SweepColliders(BodyState& state, const btTransform& to) {
        float reach = 0.0f;
        for (auto* list : {&state.solids, &state.triggers}) {
            for (const ColliderState* cs : *list)
                reach = std::max(reach, cs->local.getOrigin().length() + cs->boundingRadius);
        }
        candidates.clear();
        CandidateCollector collector(state.previous.getOrigin(), to.getOrigin(), candidates);
        world.getBroadphase()->rayTest(state.previous.getOrigin(), to.getOrigin(), collector,
                                       btVector3(-reach, -reach, -reach), btVector3(reach, reach, reach));
        size_t i = 0;
        for (auto* list : {&state.solids, &state.triggers}) {
            for (ColliderState* cs : *list) {
                if (pathHits.size() <= i) pathHits.emplace_back();
                Sweep(*cs, state.previous, to, pathHits[i++]);
            }
        }
    }

    // The fraction of the swept path at which a solid of the body first strikes a solid.
    float SolidCut(const BodyState& state) const {
        float cut = 1.0f;
        for (size_t i = 0; i < state.solids.size(); ++i) {
            for (const SweepHit& hit : pathHits[i]) {
                if (!hit.other->collider->IsTrigger()) {
                    cut = std::min(cut, hit.fraction);
                    break;
                }
            }
        }
        return cut;
    }

    // Counts what the swept colliders met up to `cut` as touched.
    void TouchAlong(BodyState& state, float cut) {
        size_t i = 0;
        for (auto* list : {&state.solids, &state.triggers}) {
            for (ColliderState* cs : *list) {
                for (const SweepHit& hit : pathHits[i++]) {
                    if (hit.fraction > cut + 1e-4f) break;
                    Touch(*cs, *hit.other, hit.point, hit.normal);
                }
            }
        }
    }

    void SweepFastBodies(float seconds) {
        for (auto& state : bodies) {
            if (!state->inWorld || state->rigidbody->IsKinematic()) continue;
            float threshold = 0.0f;  // half the smallest collider: shorter moves cannot skip anything
            for (auto* list : {&state->solids, &state->triggers}) {
                for (const ColliderState* cs : *list)
                    threshold = threshold == 0.0f ? 0.5f * cs->boundingRadius
                                                  : std::min(threshold, 0.5f * cs->boundingRadius);
            }
            if (threshold <= 0.0f) continue;
            const btTransform& now = state->body->getWorldTransform();
            btTransform heading = state->previous;
            heading.setOrigin(state->previous.getOrigin() + state->previousVelocity * seconds);
            const float planned = (heading.getOrigin() - state->previous.getOrigin()).length();
            const float moved = (now.getOrigin() - state->previous.getOrigin()).length();
            if (std::max(planned, moved) <= threshold) continue;
            SweepColliders(*state, heading);
            TouchAlong(*state, SolidCut(*state));
            if ((now.getOrigin() - heading.getOrigin()).length2() > 1e-4f) {
                SweepColliders(*state, now);
                TouchAlong(*state, 1.0f);
            }
            StopAtFirstImpact(*state);  // the hits now lie along the path it took
        }
    }

    // With Bullet's continuous collision off the step moves every body all the way. A fast
    // one that went into or through a solid on its way goes back to where a slightly
    // smaller sphere about its centre first struck it, keeping its velocity, and the contact
    // there turns it next step. Strikes it was sliding along or leaving do not count, and
    // only a body of one collider about its centre is held, as Bullet would hold it.
    void StopAtFirstImpact(BodyState& state) {
        if (state.solids.size() != 1 || state.solids[0]->local.getOrigin().length2() > 1e-12f) return;
        const auto solid = [](const SweepHit& hit) { return !hit.other->collider->IsTrigger(); };
        if (std::none_of(pathHits[0].begin(), pathHits[0].end(), solid)) return;
        ColliderState& collider = *state.solids[0];
        btTransform pose = state.body->getWorldTransform();
        const btVector3 motion = pose.getOrigin() - state.previous.getOrigin();
        Sweep(collider, state.previous, pose, impactHits, 0.9f * collider.boundingRadius);
        for (const SweepHit& hit : impactHits) {
            if (!solid(hit) || hit.normal.dot(motion) >= 0.0f) continue;
            pose.setOrigin(state.previous.getOrigin().lerp(pose.getOrigin(), hit.fraction));
            state.body->setWorldTransform(pose);
            state.body->setInterpolationWorldTransform(pose);
            return;
        }
    }

    void EndLostContacts() {
        const size_t begins = events.size();
        for (auto it = contacts.begin(); it != contacts.end();) {
            if (it->second.stamp == stamp) {
                ++it;
                continue;
            }
            events.push_back({it->first, false, it->second});
            it = contacts.erase(it);
        }
        // Triggers first: what an area touched in a step counts even when a collision of the
        // same step switches the area off (a bullet striking a block explodes and turns its
        // damage area off; the block it struck must still be hurt).
        auto order = [](const Event& a, const Event& b) {
            if (a.pair.trigger != b.pair.trigger) return a.pair.trigger;
            return a.key < b.key;
        };
        std::sort(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(begins), order);
        std::sort(events.begin() + static_cast<std::ptrdiff_t>(begins), events.end(), order);
    }

    void ForgetContacts(uint32_t serial) {
        std::erase_if(contacts, [&](const auto& entry) {
            return entry.second.lowSerial == serial || entry.second.highSerial == serial;
        });
    }

    static Collider* Live(const Handle<Collider>& handle, uint32_t serial) {
        Collider* collider = handle.Get();
        if (collider == nullptr || collider->_state == nullptr || collider->_state->serial != serial)
            return nullptr;
        return collider;
    }

    // Objects told about a contact of `collider`: its own and the one holding its body.
    template <class F>
    void Notify(const Event& event, bool lowSide, const char* name, F&& call) {
        const ContactPair& pair = event.pair;
        for (int target = 0; target < 2; ++target) {
            Collider* self = Live(lowSide ? pair.low : pair.high, lowSide ? pair.lowSerial : pair.highSerial);
            Collider* other =
                Live(lowSide ? pair.high : pair.low, lowSide ? pair.highSerial : pair.lowSerial);
            if (self == nullptr || other == nullptr) return;
            GameObject* object = &self->GetGameObject();
            if (target == 1) {
                Rigidbody* body = self->AttachedRigidbody();
                if (body == nullptr || &body->GetGameObject() == object) return;
                object = &body->GetGameObject();
            }
            if (!object->ActiveInHierarchy()) continue;
            std::vector<Handle<Component>> receivers;
            for (const auto& component : object->Components()) {
                if (component->IsBehaviour()) receivers.emplace_back(component.get());
            }
            for (const Handle<Component>& handle : receivers) {
                Component* component = handle.Get();
                if (component == nullptr || !component->IsActiveAndEnabled()) continue;
                if (Live(lowSide ? pair.low : pair.high, lowSide ? pair.lowSerial : pair.highSerial) ==
                        nullptr ||
                    Live(lowSide ? pair.high : pair.low, lowSide ? pair.highSerial : pair.lowSerial) ==
                        nullptr)
                    return;
                engine.Guard(*component, name, [&] { call(*component, *self, *other); });
            }
        }
    }

    void Dispatch() {
        for (const Event& event : events) {
            for (const bool lowSide : {true, false}) {
                const Vector3 normal = lowSide ? event.pair.normal : -event.pair.normal;
                if (event.pair.trigger) {
                    Notify(event, lowSide, event.begin ? "OnTriggerEnter" : "OnTriggerExit",
                           [&](Component& c, Collider&, Collider& other) {
                               if (event.begin) {
                                   c.OnTriggerEnter(other);
                               } else {
                                   c.OnTriggerExit(other);
                               }
                           });
                } else {
                    Notify(event, lowSide, event.begin ? "OnCollisionEnter" : "OnCollisionExit",
                           [&](Component& c, Collider& self, Collider& other) {
                               Collision collision;
                               collision.collider = &other;
                               collision.rigidbody = other.AttachedRigidbody();
                               collision.gameObject = &other.GetGameObject();
                               collision.point = event.pair.point;
                               collision.normal = normal;
                               const Rigidbody* mine = self.AttachedRigidbody();
                               const Vector3 theirs = collision.rigidbody != nullptr
                                                          ? collision.rigidbody->Velocity()
                                                          : Vector3(0.0f);
                               collision.relativeVelocity =
                                   theirs - (mine != nullptr ? mine->Velocity() : Vector3(0.0f));
                               if (event.begin) {
                                   c.OnCollisionEnter(collision);
                               } else {
                                   c.OnCollisionExit(collision);
                               }
                           });
                }
            }
        }
        events.clear();
    }
};

namespace {

bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    if (g_current == nullptr) return true;
    const auto* first = static_cast<const ColliderState*>(a->getUserPointer());
    const auto* second = static_cast<const ColliderState*>(b->getUserPointer());
    if (first == nullptr || second == nullptr) return true;
    return g_current->LayersCollide(first->layer, second->layer);
}

}  // namespace

// --- The system ------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : _impl(std::make_unique<Impl>(engine)) {
    if (auto* assets = engine.GetSystem<AssetDatabase>();
        assets != nullptr && assets->Exists("settings", "PhysicsSetting", ".json")) {
        ApplySetting(dynamic_cast<PhysicsSetting&>(assets->LoadRecord("PhysicsSetting")));
    }
}

PhysicsWorld::~PhysicsWorld() = default;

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
    for (auto& state : _impl->bodies)
        _impl->ApplyBodySettings(*state);
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    return _impl->LayersCollide(layerA, layerB);
}

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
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
    _impl->world.getSolverInfo().m_numIterations = std::max(1, iterations);
}

btDiscreteDynamicsWorld& physics_detail::BulletWorldOf(PhysicsWorld& world) {
    return world._impl->world;
}

// --- Queries -----------------------------------------------------------------------------

namespace {

bool InMask(int layer, int32_t mask) {
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0;
}

// Whether any collider of a Bullet object lies on a layer of the mask.
bool ObjectInMask(const btCollisionObject* object, int32_t mask) {
    if (object->getUserIndex() == static_cast<int>(ObjectKind::Collider))
        return InMask(static_cast<const ColliderState*>(object->getUserPointer())->layer, mask);
    if (object->getUserIndex() != static_cast<int>(ObjectKind::Body)) return false;
    for (const ColliderState* cs : static_cast<const BodyState*>(object->getUserPointer())->solids) {
        if (InMask(cs->layer, mask)) return true;
    }
    return false;
}

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    explicit OverlapCallback(int32_t layerMask) : mask(layerMask) {
        m_closestDistanceThreshold = QUERY_TOLERANCE;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectInMask(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int part0,
                             int index0, const btCollisionObjectWrapper* wrap1, int part1,
                             int index1) override {
        (void)part0;
        (void)part1;
        if (point.getDistance() > QUERY_TOLERANCE) return 0;
        // One side is the probe, which belongs to no collider.
        ColliderState* found = PhysicsWorld::Impl::Resolve(wrap1->getCollisionObject(), index1);
        if (found == nullptr) found = PhysicsWorld::Impl::Resolve(wrap0->getCollisionObject(), index0);
        if (found != nullptr && InMask(found->layer, mask)) hits.push_back(found);
        return 0;
    }
    int32_t mask;
    std::vector<ColliderState*> hits;
};

struct RayCallback final : btCollisionWorld::RayResultCallback {
    explicit RayCallback(int32_t layerMask) : mask(layerMask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectInMask(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* found = PhysicsWorld::Impl::Resolve(result.m_collisionObject, child);
        if (found == nullptr || !InMask(found->layer, mask)) return m_closestHitFraction;
        if (result.m_hitFraction >= m_closestHitFraction && hit != nullptr) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        hit = found;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }
    int32_t mask;
    ColliderState* hit = nullptr;
    btVector3 normal{0, 0, 0};
};

}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int32_t layerMask) {
    _impl->PrepareQuery();
    btSphereShape probeShape(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&probeShape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    OverlapCallback callback(layerMask);
    _impl->world.contactTest(&probe, callback);
    std::sort(callback.hits.begin(), callback.hits.end(),
              [](const ColliderState* a, const ColliderState* b) { return a->serial < b->serial; });
    callback.hits.erase(std::unique(callback.hits.begin(), callback.hits.end()), callback.hits.end());
    std::vector<Collider*> found;
    found.reserve(callback.hits.size());
    for (const ColliderState* cs : callback.hits)
        found.push_back(cs->collider);
    return found;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           int32_t layerMask, RaycastHit& hit) {
    const float length = glm::length(direction);
    if (length < 1e-12f || maxDistance <= 0.0f) return false;
    _impl->PrepareQuery();
    const float distance = std::min(maxDistance, RAYCAST_MAX_DISTANCE);
    const Vector3 end = origin + direction / length * distance;
    RayCallback callback(layerMask);
    _impl->world.rayTest(ToBullet(origin), ToBullet(end), callback);
    if (callback.hit == nullptr) return false;
    hit.collider = callback.hit->collider;
    hit.rigidbody = hit.collider->AttachedRigidbody();
    hit.distance = callback.m_closestHitFraction * distance;
    hit.point = origin + direction / length * hit.distance;
    hit.normal = glm::normalize(FromBullet(callback.normal));
    return true;
}

// --- Debug view ----------------------------------------------------------------------------

namespace {

constexpr Color SOLID_COLOR{0.2f, 1.0f, 0.3f, 1.0f};
constexpr Color TRIGGER_COLOR{1.0f, 0.85f, 0.1f, 1.0f};
constexpr Color STATIC_COLOR{0.6f, 0.6f, 0.6f, 1.0f};
constexpr Color HINGE_COLOR{1.0f, 0.25f, 0.2f, 1.0f};
constexpr Color SPRING_COLOR{0.2f, 0.8f, 1.0f, 1.0f};
constexpr int CIRCLE_SEGMENTS = 16;

void AddCircle(std::vector<DebugLine>& lines, const Vector3& center, const Vector3& u, const Vector3& v,
               float radius, const Color& color) {
    constexpr float STEP = 6.2831853f / CIRCLE_SEGMENTS;
    for (int i = 0; i < CIRCLE_SEGMENTS; ++i) {
        const float a = STEP * static_cast<float>(i);
        const float b = STEP * static_cast<float>(i + 1);
        lines.push_back({center + radius * (std::cos(a) * u + std::sin(a) * v),
                         center + radius * (std::cos(b) * u + std::sin(b) * v), color});
    }
}

void AddOutline(std::vector<DebugLine>& lines, const ColliderState& cs, const btTransform& pose) {
    const Color color = cs.collider->IsTrigger() ? TRIGGER_COLOR
                        : cs.body != nullptr     ? SOLID_COLOR
                                                 : STATIC_COLOR;
    const Vector3 center = FromBullet(pose.getOrigin());
    const Quaternion rotation = FromBullet(pose.getRotation());
    const Vector3 x = rotation * VECTOR3_RIGHT;
    const Vector3 y = rotation * VECTOR3_UP;
    const Vector3 z = rotation * VECTOR3_FORWARD;
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(cs.collider)) {
        const float r = sphere->WorldRadius();
        AddCircle(lines, center, x, y, r, color);
        AddCircle(lines, center, y, z, r, color);
        AddCircle(lines, center, z, x, r, color);
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(cs.collider)) {
        const Vector3 h = box->WorldSize() * 0.5f;
        auto corner = [&](int i) {
            return center + ((i & 1) ? h.x : -h.x) * x + ((i & 2) ? h.y : -h.y) * y +
                   ((i & 4) ? h.z : -h.z) * z;
        };
        for (int i = 0; i < 8; ++i) {
            for (const int bit : {1, 2, 4}) {
                if ((i & bit) == 0) lines.push_back({corner(i), corner(i | bit), color});
            }
        }
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(cs.collider)) {
        const Vector3 axes[3] = {x, y, z};
        const int d = static_cast<int>(capsule->Direction());
        const Vector3 along = axes[d];
        const Vector3 u = axes[(d + 1) % 3];
        const Vector3 v = axes[(d + 2) % 3];
        const float r = capsule->WorldRadius();
        const float half = std::max(capsule->WorldHeight() * 0.5f - r, 0.0f);
        for (const float end : {-half, half}) {
            AddCircle(lines, center + end * along, u, v, r, color);
            AddCircle(lines, center + end * along, along, u, r, color);
            AddCircle(lines, center + end * along, along, v, r, color);
        }
        for (const Vector3& side : {u, -u, v, -v})
            lines.push_back({center - half * along + r * side, center + half * along + r * side, color});
    }
}

}  // namespace

void PhysicsWorld::DebugLines(std::vector<DebugLine>& lines) {
    _impl->PrepareQuery();
    for (const auto& cs : _impl->colliders) {
        if (!cs->placed) continue;
        const btTransform pose = cs->object            ? cs->object->getWorldTransform()
                                 : cs->body != nullptr ? cs->body->body->getWorldTransform() * cs->local
                                                       : cs->local;
        AddOutline(lines, *cs, pose);
    }
    for (const auto& js : _impl->joints) {
        if (!js->constraint || js->bodyA == nullptr) continue;
        const btTransform frame = js->bodyA->body->getWorldTransform() * js->frameA;
        const Vector3 anchor = FromBullet(frame.getOrigin());
        if (dynamic_cast<const HingeJoint*>(js->joint) != nullptr) {
            const Vector3 axis = FromBullet(frame.getBasis().getColumn(2)) * 0.5f;
            lines.push_back({anchor - axis, anchor + axis, HINGE_COLOR});
        } else {
            const btTransform other =
                (js->bodyB != nullptr ? js->bodyB->body->getWorldTransform() : btTransform::getIdentity()) *
                js->frameB;
            lines.push_back({anchor, FromBullet(other.getOrigin()), SPRING_COLOR});
        }
    }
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
    if (joint._state != nullptr) return;
    auto state = std::make_unique<JointState>();
    state->joint = &joint;
    joint._state = state.get();
    Impl::ConfigureFrames(*state);
    _impl->joints.push_back(std::move(state));
    _impl->jointsDirty = true;
}

void PhysicsWorld::Remove(Joint& joint) {
    JointState* state = joint._state;
    if (state == nullptr) return;
    _impl->DestroyConstraint(*state);
    joint._state = nullptr;
    std::erase_if(_impl->joints, [&](const auto& j) { return j.get() == state; });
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
        if (reconfigure) Impl::ConfigureFrames(*state);
        state->dirty = true;
        _impl->jointsDirty = true;
    }
}

}  // namespace engine
