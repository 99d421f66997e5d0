// Colliders: their Bullet shapes, and placing them on the body they ride on or, without
// one, in the world as static objects.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/WorldState.h"

namespace engine {

using namespace physics_detail;

// Builds a Bullet shape for a collider and decides what carries it. A new collider only waits in
// pendingColliders; Place builds its shape if needed and looks for the nearest body at or above
// it. A solid on a body joins that body's solids and has no object of its own, while triggers and
// colliders without a body get a collision object in the world. Unplace undoes either and queues
// the collider again, and a body it marks dirty has to go through RebuildBody.
std::unique_ptr<btCollisionShape> PhysicsWorld::Impl::BuildShape(Collider& collider, float& boundingRadius) {
    std::unique_ptr<btCollisionShape> shape;
    if (auto* sphere = dynamic_cast<SphereCollider*>(&collider)) {
        const float radius = std::max(sphere->WorldRadius(), 1e-4f);
        shape = std::make_unique<btSphereShape>(radius);
        boundingRadius = radius;
    } else if (auto* box = dynamic_cast<BoxCollider*>(&collider)) {
        const Vector3 half = glm::max(glm::abs(box->WorldSize()) * 0.5f, Vector3(1e-4f));
        auto boxShape = std::make_unique<btBoxShape>(ToBullet(half));
        // The margin lies inside the box and must stay smaller than its thinnest half: a half
        // extent of 0.02 gives min(0.04, 0.01) = 0.01.
        boxShape->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
        shape = std::move(boxShape);
        boundingRadius = std::min({half.x, half.y, half.z});
    } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(&collider)) {
        const float radius = std::max(capsule->WorldRadius(), 1e-4f);
        // Bullet's capsule height leaves out the caps: height 2 with radius 0.5 gives a cylinder
        // of 1, and height 0.8 gives 0, a sphere.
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

void PhysicsWorld::Impl::AddCollider(Collider& collider) {
    auto state = std::make_unique<ColliderState>();
    state->collider = &collider;
    state->serial = nextSerial++;
    state->layer = collider.GetGameObject().Layer();
    collider._state = state.get();
    pendingColliders.push_back(state.get());
    colliders.push_back(std::move(state));
}

void PhysicsWorld::Impl::RemoveCollider(Collider& collider) {
    ColliderState* state = collider._state;
    if (state == nullptr) return;
    BodyState* body = Unplace(*state);
    ForgetContacts(state->serial);
    // The body may still point at this collider's shape, so it is rebuilt before the state that
    // owns the shape is freed.
    if (body != nullptr && body->shapeDirty) RebuildBody(*body);
    // Has to follow Unplace, which may have just queued the state.
    std::erase(pendingColliders, state);
    collider._state = nullptr;
    std::erase_if(colliders, [&](const auto& c) { return c.get() == state; });
}

// Takes a collider off its body (or out of the world) until it is placed again;
// returns the body it was on, whose shape must be rebuilt before Bullet uses it again.
PhysicsWorld::Impl::BodyState* PhysicsWorld::Impl::Unplace(ColliderState& cs) {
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
    // A collider that was not placed is not queued here, so repeated calls add it once.
    if (cs.placed) pendingColliders.push_back(&cs);
    cs.placed = false;
    return body;
}

// Climbs from the collider's own object, so the nearest body wins; a Rigidbody without a state is
// passed over, and null means the collider stands alone.
PhysicsWorld::Impl::BodyState* PhysicsWorld::Impl::FindBody(const Collider& collider) {
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
        if (const auto* rb = t->GetGameObject().GetComponent<Rigidbody>();
            rb != nullptr && rb->_state != nullptr)
            return rb->_state;
    }
    return nullptr;
}

void PhysicsWorld::Impl::Place(ColliderState& cs) {
    Collider& collider = *cs.collider;
    cs.layer = collider.GetGameObject().Layer();
    if (cs.shapeDirty || !cs.shape) {
        cs.shape = BuildShape(collider, cs.boundingRadius);
        // A solid has no object of its own, so the shape itself leads back to its collider.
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
        // The pose in the body's space: a body at x = 2 and a collider at x = 5, both unrotated,
        // give a local x of 3.
        cs.local = PoseOf(cs.body->rigidbody->GetTransform()).inverse() * pose;
        // A solid stops here: its shape and layer enter the world with the body's next
        // RebuildBody.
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
    cs.contactReach = cs.shape->getContactBreakingThreshold(gContactBreakingThreshold);
    cs.object->setUserIndex(static_cast<int>(ObjectKind::Collider));
    cs.object->setUserPointer(&cs);
    int flags =
        cs.body != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Overlaps with a trigger are still detected, but the solver pushes nothing apart.
    if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    cs.object->setCollisionFlags(flags);
    cs.object->setWorldTransform(cs.body != nullptr ? cs.body->body->getWorldTransform() * cs.local : pose);
    // A static collider's box is brought up to date only when it is moved (Sync); one on a
    // body moves with it every step.
    cs.object->forceActivationState(cs.body != nullptr ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    cs.object->setFriction(0.6f);
    world.addCollisionObject(cs.object.get(), group, mask);
    cs.placed = true;
    aabbsStale = true;
}

// A collider whose object was rescaled by hand gets a new shape; true when it did.
bool PhysicsWorld::Impl::RefitIfScaled(ColliderState& cs) {
    if (cs.collider->GetTransform().LossyScale() == cs.scale) return false;
    cs.shapeDirty = true;
    // The rebuild comes between the two calls so that the body lets go of the old shape before
    // Place replaces it. For a solid, Place then marks the body dirty again, which calls for
    // another rebuild.
    if (BodyState* body = Unplace(cs)) RebuildBody(*body);
    Place(cs);
    return true;
}

}  // namespace engine
