// Queries by layer mask: overlap of a sphere, and a ray to the first hit.
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btAabbUtil2.h>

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
        // Of two hits at the same distance the collider that entered the world first wins,
        // whatever order the objects are tested in.
        if (hit != nullptr &&
            (result.m_hitFraction > m_closestHitFraction ||
             (result.m_hitFraction == m_closestHitFraction && found->serial >= hit->serial)))
            return m_closestHitFraction;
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

// The box of an object where it stands now, grown as Bullet grows it for contacts.
void CurrentAabb(const btCollisionObject& object, btVector3& low, btVector3& high) {
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    low -= threshold;
    high += threshold;
}

// Hands `test` every object the query's filter takes whose current box `near` accepts.
template <class Callback, class Near, class Test>
void ForEachNearObject(const btCollisionWorld& world, const Callback& callback, Near&& near, Test&& test) {
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject* object = objects[i];
        if (!callback.needsCollision(object->getBroadphaseHandle())) continue;
        btVector3 low;
        btVector3 high;
        CurrentAabb(*object, low, high);
        if (near(low, high)) test(object);
    }
}

}  // namespace

// Queries come between steps, when the broad phase still holds the boxes from before the
// last step: bringing it up to date would cost as much as the step's own update, and a few
// dozen objects are tested against their own boxes for less.
std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int32_t layerMask) {
    _impl->Sync();
    btSphereShape probeShape(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&probeShape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    OverlapCallback callback(layerMask);
    btVector3 probeLow;
    btVector3 probeHigh;
    probeShape.getAabb(probe.getWorldTransform(), probeLow, probeHigh);
    ForEachNearObject(
        _impl->world, callback,
        [&](const btVector3& low, const btVector3& high) {
            return TestAabbAgainstAabb2(probeLow, probeHigh, low, high);
        },
        [&](btCollisionObject* object) { _impl->world.contactPairTest(&probe, object, callback); });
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
    _impl->Sync();
    const float distance = std::min(maxDistance, RAYCAST_MAX_DISTANCE);
    const Vector3 end = origin + direction / length * distance;
    RayCallback callback(layerMask);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(end);
    const btTransform fromPose(btQuaternion::getIdentity(), from);
    const btTransform toPose(btQuaternion::getIdentity(), to);
    ForEachNearObject(
        _impl->world, callback,
        [&](const btVector3& low, const btVector3& high) {
            btScalar enter = callback.m_closestHitFraction;
            btVector3 normal;
            return btRayAabb(from, to, low, high, enter, normal);
        },
        [&](btCollisionObject* object) {
            btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                            object->getWorldTransform(), callback);
        });
    if (callback.hit == nullptr) return false;
    hit.collider = callback.hit->collider;
    hit.rigidbody = hit.collider->AttachedRigidbody();
    hit.distance = callback.m_closestHitFraction * distance;
    hit.point = origin + direction / length * hit.distance;
    hit.normal = glm::normalize(FromBullet(callback.normal));
    return true;
}

}  // namespace engine
