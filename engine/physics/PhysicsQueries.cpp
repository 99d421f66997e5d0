// Queries by layer mask: overlap of a sphere, and a ray to the first hit.
#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/WorldState.h"

namespace engine {

using namespace physics_detail;

namespace {

// Overlap queries accept shapes that just touch.
constexpr float QUERY_TOLERANCE = 1e-4f;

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

}  // namespace engine
