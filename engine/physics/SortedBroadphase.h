#pragma once
// The broad phase: which objects' boxes overlap, for Bullet's pair cache and the swept
// tests. Only engine/physics sources include this, and its test.
//
// A fight holds about 130 boxes, and most of them move every step. Bullet's tree refits
// each moved box and searches both trees for it; here the boxes are kept in order of their
// low x, so a step re-sorts an almost sorted list (an insertion sort) and sweeps it once.
// Pairs enter the cache the step their boxes first overlap and leave it the step they stop,
// so a pair's manifold lives exactly as long as the boxes meet. Proxies are numbered in the
// order they were made, as Bullet's tree numbers them: the solve orders its contacts by
// these numbers.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::physics_detail {

// Points a ray callback from `from` to `to`, as Bullet's ray tests expect it set before
// rayTest: a direction's inverse and signs, and the ray's length.
void AimRay(btBroadphaseRayCallback& callback, const btVector3& from, const btVector3& to);

class SortedBroadphase final : public btBroadphaseInterface {
public:
    SortedBroadphase() = default;
    ~SortedBroadphase() override;
    SortedBroadphase(const SortedBroadphase&) = delete;
    SortedBroadphase& operator=(const SortedBroadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;

    // Every proxy whose box, grown by the cast box [aabbMin, aabbMax], the ray crosses within
    // the callback's length, in no particular order. Boxes are the last ones set: a caller
    // that moved objects since sets their boxes first.
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin = btVector3(0, 0, 0),
                 const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;

    // Brings the pair cache up to date with the boxes as they stand.
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

    btOverlappingPairCache* getOverlappingPairCache() override { return &_pairs; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &_pairs; }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    // With no proxy left, numbering starts again from the first, as in Bullet's tree.
    void resetPool(btDispatcher* dispatcher) override;
    void printStats() override {}

private:
    struct Proxy : btBroadphaseProxy {
        using btBroadphaseProxy::btBroadphaseProxy;
        size_t slot = 0;  // where its box is in `_boxes`
        bool alive = true;
    };

    // A proxy's box, with its filter as the last sweep saw it; the list is kept in order of
    // `low[0]`.
    struct Box {
        btScalar low[3];
        btScalar high[3];
        int group;
        int mask;
        Proxy* proxy;
    };

    struct Pair {
        uint64_t key;  // the two unique ids, smaller first
        Proxy* first;
        Proxy* second;
    };

    static void Place(Box& box, const btVector3& low, const btVector3& high);
    void Order();
    void IndexForRays();
    void FindPairs();

    btHashedOverlappingPairCache _pairs;
    std::vector<Box> _boxes;                         // one per live proxy, which it owns
    std::vector<Pair> _overlaps;                     // the last sweep's pairs, by key
    std::vector<Pair> _found;                        // this sweep's, before they replace them
    std::vector<std::unique_ptr<Proxy>> _destroyed;  // kept until `_overlaps` no longer names them
    std::vector<size_t> _wide;                       // boxes wider than WIDE in x, which rays test apart
    btScalar _widest = 0.0f;                         // the largest x extent of the others
    bool _inOrder = true;      // whether `_boxes` is in order since the last box was set
    bool _rayIndexed = false;  // whether `_wide` and `_widest` hold for that order
    int _lastId = 0;
};

}  // namespace engine::physics_detail
