// Rigid bodies: entering and leaving the world, their settings, and the shape built from
// their solid colliders.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/WorldState.h"

namespace engine {

using namespace physics_detail;

// Pairs each Rigidbody with a BodyState that owns its Bullet body. A new body starts on the empty
// shape, and the colliders under it are unplaced so that Place can attach them to it. RebuildBody
// then joins the attached solids into one shape, calls ApplyBodySettings while the body is out of
// the world, and adds it with the combined layer filter. RemoveBody takes things down in order:
// joints, colliders, the world's entry, then the state itself.
void PhysicsWorld::Impl::AddBody(Rigidbody& rigidbody) {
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
    // Set before the colliders are placed again, since FindBody skips a Rigidbody without a state.
    rigidbody._state = state.get();
    // Colliders at or below the body that were static or on a body above move to it.
    for (Collider* collider : rigidbody.GetGameObject().GetComponentsInChildren<Collider>()) {
        if (ColliderState* cs = collider->_state) Unplace(*cs);
    }
    bodies.push_back(std::move(state));
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& rigidbody) {
    BodyState* state = rigidbody._state;
    if (state == nullptr) return;
    // These loops walk copies, because DestroyConstraint and Unplace erase from the same lists.
    // The joints stay registered and dirty, so they can be built again if the body returns.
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

float PhysicsWorld::Impl::DragFactor(float drag) const {
    // Per step the speed is divided by (1 + drag * dt); Bullet damps by (1 - d)^dt.
    const float dt = engine.GetTime().fixedDeltaTime;
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d. With drag 1 and dt 0.02, d is 1 - 1.02^-50,
    // about 0.63, and Bullet's 0.37^0.02 gives back 1 / 1.02, about 0.98 per step.
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

void PhysicsWorld::Impl::ApplyBodySettings(BodyState& state) {
    const Rigidbody& rb = *state.rigidbody;
    btRigidBody& body = *state.body;
    const bool wasKinematic = body.isKinematicObject();
    if (rb.IsKinematic()) {
        // Zero mass makes setMassProps raise the static flag, so the flags are put right after it.
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        // Kinematic, not static: Bullet keeps static objects out of its moving list.
        body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        btVector3 inertia(0, 0, 0);
        if (state.solids.empty()) {
            // Without solids there is no volume to derive inertia from; a mass of 5 gets 0.5 about
            // each axis, so torques can still turn the body.
            inertia.setValue(0.1f * rb.Mass(), 0.1f * rb.Mass(), 0.1f * rb.Mass());
        } else {
            // Reads the shape the body has now, so RebuildBody sets the new one before it calls
            // here.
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
        // Bullet derives a kinematic body's velocity from its move since this transform; a stale
        // one would give a false speed after the switch.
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
        // Without this flag addRigidBody would give a simulated body the world's gravity again,
        // undoing the zero set here.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    body.setDamping(DragFactor(rb.Drag()), DragFactor(rb.AngularDrag()));
    body.activate(true);
}

void PhysicsWorld::Impl::RebuildBody(BodyState& state) {
    btRigidBody& body = *state.body;
    // Bullet takes the group and mask when a body is added, so changing them means removing it and
    // adding it again.
    if (state.inWorld) world.removeRigidBody(&body);
    state.compound.reset();
    // Solids are listed in the order they were placed; sorting by serial gives the compound's
    // children a repeatable order.
    std::sort(state.solids.begin(), state.solids.end(),
              [](const ColliderState* a, const ColliderState* b) { return a->serial < b->serial; });
    state.group = 0;
    state.mask = 0;
    btCollisionShape* shape = &emptyShape;
    // A lone collider on the body's origin and unrotated needs no compound. W is compared by
    // magnitude, since q and -q are the same rotation.
    const bool plain = state.solids.size() == 1 && state.solids[0]->local.getOrigin().length2() < 1e-12f &&
                       std::abs(state.solids[0]->local.getRotation().getW()) > 1.0f - 1e-7f;
    if (plain) {
        shape = state.solids[0]->shape.get();
    } else if (!state.solids.empty()) {
        state.compound = std::make_unique<btCompoundShape>(state.solids.size() > 8);
        for (ColliderState* cs : state.solids)
            state.compound->addChildShape(cs->local, cs->shape.get());
        shape = state.compound.get();
    }
    // One body has one filter, so it takes the union: solids on layers 3 and 5 give group 8 | 32 =
    // 40. With no solids both stay 0, and Bullet's default filter pairs the body with nothing.
    for (const ColliderState* cs : state.solids) {
        state.group |= static_cast<int32_t>(1u << cs->layer);
        state.mask |= static_cast<int32_t>(layerMasks[static_cast<size_t>(cs->layer)]);
    }
    body.setCollisionShape(shape);
    state.contactReach = shape->getContactBreakingThreshold(gContactBreakingThreshold);
    ApplyBodySettings(state);
    world.addRigidBody(&body, state.group, state.mask);
    state.inWorld = true;
    state.shapeDirty = false;
    aabbsStale = true;
}

}  // namespace engine
