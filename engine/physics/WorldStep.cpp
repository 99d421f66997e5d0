// The step: take in what game code changed, simulate, write simulated poses back, then
// find and deliver the step's contacts.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/WorldState.h"

namespace engine {

using namespace physics_detail;

// Takes in everything game code changed since the last step or query.
void PhysicsWorld::Impl::Sync() {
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
            world.updateSingleAabb(cs->object.get());
        }
    }
    if (jointsDirty) {
        jointsDirty = false;
        for (auto& js : joints) {
            if (js->dirty) BuildJoint(*js);
        }
    }
}

void PhysicsWorld::Impl::PrepareQuery() {
    Sync();
    if (aabbsStale) {
        world.updateAabbs();
        aabbsStale = false;
    }
}

void PhysicsWorld::Impl::World::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject()) continue;
        if (body->getUserIndex() == static_cast<int>(ObjectKind::Body)) {
            static_cast<BodyState*>(body->getUserPointer())->damping.Apply(*body, timeStep);
        } else {
            body->applyDamping(timeStep);
        }
    }
}

void PhysicsWorld::Impl::Step(float seconds) {
    Sync();
    for (auto& state : bodies) {
        state->previous = state->body->getWorldTransform();
        state->previousVelocity = state->body->getLinearVelocity();
    }
    ApplyHingeSprings(seconds);
    world.stepSimulation(seconds, 0, seconds);
    // The sweep looks for what lies near a path by where it stands now: only simulated
    // bodies moved in the step.
    for (auto& state : bodies) {
        if (state->inWorld && state->body->isActive() && !state->body->isStaticOrKinematicObject())
            world.updateSingleAabb(state->body.get());
    }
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
void PhysicsWorld::Impl::WriteBack() {
    writeOrder.clear();
    int deepest = 0;
    for (auto& state : bodies) {
        if (!state->inWorld || state->rigidbody->IsKinematic()) continue;
        int depth = 0;
        for (const Transform* t = state->rigidbody->GetTransform().Parent(); t != nullptr; t = t->Parent())
            ++depth;
        writeOrder.emplace_back(depth, state.get());
        deepest = std::max(deepest, depth);
    }
    // One pass per depth keeps the bodies of a depth in their order. The depths of a chopper's
    // bodies alternate, which made sorting them cost more than the writes.
    for (int depth = 0; depth <= deepest; ++depth) {
        for (const auto& [bodyDepth, state] : writeOrder) {
            if (bodyDepth != depth) continue;
            Transform& transform = state->rigidbody->GetTransform();
            const btTransform& pose = state->body->getWorldTransform();
            transform.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
            state->poseVersion = transform.PoseVersion();
        }
    }
}

}  // namespace engine
