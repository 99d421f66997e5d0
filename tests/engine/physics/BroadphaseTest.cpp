// The sorted broad phase against brute force: the pair cache holds exactly the pairs whose
// boxes overlap after every update, and rays and box queries report every box they meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/SortedBroadphase.h"

namespace {

using engine::physics_detail::SortedBroadphase;
using IdPair = std::pair<int, int>;

// Checks a broad phase by keeping a plain copy of each box beside it and working out the right
// answer the slow way. World changes both sides together in Add, Remove and Move, then CachedPairs
// reads the broad phase and ExpectedPairs tries all pairs of the copy. Pairs are compared after
// calculateOverlappingPairs has run, while ray and box queries are also compared between updates.
// The collectors gather proxy ids, so results compare as sets whatever order they were reported
// in.
struct Box {
    btVector3 low;
    btVector3 high;
};

bool Overlap(const Box& a, const Box& b) {
    for (int axis = 0; axis < 3; ++axis) {
        // Boxes that merely touch count as overlapping. The test is written as a negated <= so
        // that a NaN bound, which fails every comparison, gives no overlap.
        if (!(a.low[axis] <= b.high[axis] && b.low[axis] <= a.high[axis])) return false;
    }
    return true;
}

// Proxies with their boxes, moved about a small arena as a fight moves them.
class World {
public:
    explicit World(unsigned seed) : random(seed) {}

    // A mask of -1 has all bits set, so by default a proxy accepts every group and its partner's
    // mask decides.
    btBroadphaseProxy* Add(const Box& box, int group = 1, int mask = -1) {
        btBroadphaseProxy* proxy =
            broadphase.createProxy(box.low, box.high, 0, nullptr, group, mask, nullptr);
        boxes[proxy] = box;
        return proxy;
    }
    void Remove(btBroadphaseProxy* proxy) {
        // The pointer is dead after this call and serves below just as the key to erase.
        broadphase.destroyProxy(proxy, nullptr);
        boxes.erase(proxy);
    }
    void Move(btBroadphaseProxy* proxy, const Box& box) {
        broadphase.setAabb(proxy, box.low, box.high, nullptr);
        boxes[proxy] = box;
    }
    Box RandomBox(float spread, float size) {
        std::uniform_real_distribution<float> at(-spread, spread);
        // These are half sizes: with size 1.5 a box is between 0.1 and 3 wide on each axis.
        std::uniform_real_distribution<float> extent(0.05f, size);
        const btVector3 centre(at(random), at(random), at(random));
        const btVector3 half(extent(random), extent(random), extent(random));
        return {centre - half, centre + half};
    }

    std::set<IdPair> CachedPairs() {
        // Gathered into a set so that a pair the cache holds twice fails here instead of vanishing
        // in the comparison.
        std::set<IdPair> found;
        const btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            const int first = pairs[i].m_pProxy0->m_uniqueId;
            const int second = pairs[i].m_pProxy1->m_uniqueId;
            // Ids grow in the order of making, so the older proxy must be m_pProxy0. This order
            // matters to code that walks the pairs, and a set of sorted ids would hide a swap.
            EXPECT_LT(first, second) << "the proxy made first leads its pairs";
            EXPECT_TRUE(found.emplace(first, second).second) << "pair " << first << "-" << second << " twice";
        }
        return found;
    }
    std::set<IdPair> ExpectedPairs() const {
        std::set<IdPair> expected;
        for (auto a = boxes.begin(); a != boxes.end(); ++a) {
            for (auto b = std::next(a); b != boxes.end(); ++b) {
                const btBroadphaseProxy* p = a->first;
                const btBroadphaseProxy* q = b->first;
                // Both sides have to agree. Two proxies of group 2 and mask 1 refuse each other,
                // as 2 & 1 is 0, but each of them meets one of group 1 and mask -1.
                const bool filtered = (p->m_collisionFilterGroup & q->m_collisionFilterMask) != 0 &&
                                      (q->m_collisionFilterGroup & p->m_collisionFilterMask) != 0;
                // The map is ordered by address, not by id, so the smaller id is put first to
                // match the cached form.
                if (filtered && Overlap(a->second, b->second))
                    expected.emplace(std::min(p->m_uniqueId, q->m_uniqueId),
                                     std::max(p->m_uniqueId, q->m_uniqueId));
            }
        }
        return expected;
    }

    std::mt19937 random;
    SortedBroadphase broadphase;
    std::map<btBroadphaseProxy*, Box> boxes;
};

struct RayCollector final : btBroadphaseRayCallback {
    RayCollector(const btVector3& from, const btVector3& to) {
        // Fills in the inverse direction, the signs and the length that both rayTest and the
        // brute-force check read.
        engine::physics_detail::AimRay(*this, from, to);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        // A proxy reported twice for one ray is an error, which the set alone would swallow.
        EXPECT_TRUE(found.insert(proxy->m_uniqueId).second) << "proxy " << proxy->m_uniqueId << " twice";
        return true;
    }
    std::set<int> found;
};

struct BoxCollector final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        found.insert(proxy->m_uniqueId);
        return true;
    }
    std::set<int> found;
};

TEST(SortedBroadphaseTest, PairsMatchBruteForceAsBoxesMoveComeAndGo) {
    World world(7);
    const float far = 1e6f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A floor under everything, a box far away, one whose box went bad, and one that meets
    // only what its filter lets it.
    world.Add({btVector3(-20, -6, -20), btVector3(20, -5, 20)}, 2, 1);
    btBroadphaseProxy* distant = world.Add({btVector3(far, far, far), btVector3(far + 1, far + 1, far + 1)});
    // Made directly on the broad phase and so left out of the copied boxes: a pair with it can
    // never be expected, and finding one fails the comparison.
    btBroadphaseProxy* broken =
        world.broadphase.createProxy(btVector3(nan, 0, 0), btVector3(nan, 1, 1), 0, nullptr, 1, -1, nullptr);
    // Nothing else here has group 4, so this box must stay without pairs wherever the others move.
    world.Add(world.RandomBox(3, 1), 4, 4);
    // A quarter of them, like a chopper's blocks, meet the others but not one another.
    std::vector<btBroadphaseProxy*> moving;
    for (int i = 0; i < 60; ++i)
        moving.push_back(world.Add(world.RandomBox(6, 1.5f), i % 4 == 0 ? 2 : 1, i % 4 == 0 ? 1 : -1));

    std::uniform_real_distribution<float> step(-0.3f, 0.3f);
    // The range must match the 60 entries of the list, which keeps its length because each removed
    // proxy is replaced in its slot.
    std::uniform_int_distribution<int> pick(0, 59);
    for (int frame = 0; frame < 200; ++frame) {
        for (btBroadphaseProxy* proxy : moving) {
            Box box = world.boxes[proxy];
            const btVector3 shift(step(world.random), step(world.random), step(world.random));
            world.Move(proxy, {box.low + shift, box.high + shift});
        }
        // Bullets: made and gone within a few frames, some never seen by an update.
        if (frame % 3 == 0) world.Add(world.RandomBox(5, 0.2f));
        // Added and removed with no update between, so it must leave nothing behind.
        if (frame % 5 == 0) world.Remove(world.Add(world.RandomBox(5, 0.2f)));
        if (frame % 4 == 1) {
            btBroadphaseProxy* gone = moving[static_cast<size_t>(pick(world.random))];
            world.Remove(gone);
            // The old pointer is compared, never followed, so it does no harm if the new proxy is
            // given the same address. The newcomer has the default filter, whichever kind it
            // replaces.
            std::replace(moving.begin(), moving.end(), gone, world.Add(world.RandomBox(6, 1.5f)));
        }
        // A jump of a million units in one update tests that order is restored over any distance,
        // not just between neighbours.
        if (frame == 100) world.Move(distant, world.RandomBox(2, 2));  // teleported into the crowd
        world.broadphase.calculateOverlappingPairs(nullptr);
        // Stops at the first wrong frame, since later ones would most likely fail for the same
        // reason.
        ASSERT_EQ(world.CachedPairs(), world.ExpectedPairs()) << "frame " << frame;
    }
    for (const IdPair& pair : world.CachedPairs())
        EXPECT_TRUE(pair.first != broken->m_uniqueId && pair.second != broken->m_uniqueId);
}

TEST(SortedBroadphaseTest, ProxiesAreNumberedInTheOrderTheyWereMade) {
    World world(1);
    btBroadphaseProxy* first = world.Add(world.RandomBox(1, 1));
    btBroadphaseProxy* second = world.Add(world.RandomBox(1, 1));
    EXPECT_EQ(first->m_uniqueId, 1);
    EXPECT_EQ(second->m_uniqueId, 2);
    world.Remove(first);
    // The second proxy is still alive with id 2, so starting again at 1 could give two live
    // proxies the same id.
    world.broadphase.resetPool(nullptr);  // not empty: numbering goes on
    EXPECT_EQ(world.Add(world.RandomBox(1, 1))->m_uniqueId, 3);
    // Destroys the proxies without touching the map, whose keys are dead until the clear below;
    // nothing reads through them before that.
    for (auto it = world.boxes.begin(); it != world.boxes.end();)
        world.broadphase.destroyProxy((it++)->first, nullptr);
    world.boxes.clear();
    // With no proxy left the count starts again, and the next one gets id 1.
    world.broadphase.resetPool(nullptr);
    EXPECT_EQ(world.Add(world.RandomBox(1, 1))->m_uniqueId, 1);
}

TEST(SortedBroadphaseTest, RaysAndBoxQueriesFindEveryBoxTheyMeet) {
    World world(3);
    // It is 100 wide where the random boxes are at most 2, so a search that looks back by a usual
    // width would miss it.
    world.Add({btVector3(-50, -6, -1), btVector3(50, -5, 1)});  // wider than anything else
    for (int i = 0; i < 80; ++i)
        world.Add(world.RandomBox(8, 1.0f));
    world.broadphase.calculateOverlappingPairs(nullptr);
    std::uniform_real_distribution<float> at(-10, 10);
    std::uniform_real_distribution<float> reach(0.0f, 0.8f);
    for (int query = 0; query < 300; ++query) {
        // Half the queries come after boxes moved and before the next update.
        if (query % 2 == 1) {
            // The remainder keeps the index inside the map: with 81 boxes, query 83 moves the one
            // at index 2. No update follows, so the queries below must already see the new box.
            auto it = std::next(world.boxes.begin(), query % static_cast<int>(world.boxes.size()));
            world.Move(it->first, world.RandomBox(8, 1.0f));
        }
        const btVector3 from(at(world.random), at(world.random), at(world.random));
        // Some rays stand still: they find the boxes about their start.
        const btVector3 to = query % 10 == 0 ? from : btVector3(at(world.random), at(world.random), 0.0f);
        const btScalar r = reach(world.random);
        RayCollector ray(from, to);
        // The ray carries a box reaching r to each side, hence the negative lower corner.
        world.broadphase.rayTest(from, to, ray, btVector3(-r, -r, -r), btVector3(r, r, r));
        std::set<int> expectedRay;
        BoxCollector box;
        const Box probe{btVector3(from.x(), from.y(), from.z()) - btVector3(r, r, r),
                        from + btVector3(r, r, r)};
        world.broadphase.aabbTest(probe.low, probe.high, box);
        std::set<int> expectedBox;
        for (const auto& [proxy, b] : world.boxes) {
            // Sweeping a box of half size r against b is the same as sending a bare ray against b
            // grown by r. The low corner must come first, because the ray's signs are used as
            // indices into this array.
            const btVector3 bounds[2] = {b.low - btVector3(r, r, r), b.high + btVector3(r, r, r)};
            // btRayAabb2 writes the entry distance here; only its yes or no is used.
            btScalar enter = 1.0f;
            if (btRayAabb2(from, ray.m_rayDirectionInverse, ray.m_signs, bounds, enter, 0.0f,
                           ray.m_lambda_max))
                expectedRay.insert(proxy->m_uniqueId);
            if (Overlap(probe, b)) expectedBox.insert(proxy->m_uniqueId);
        }
        ASSERT_EQ(ray.found, expectedRay) << "ray " << query;
        ASSERT_EQ(box.found, expectedBox) << "box " << query;
    }
}

// A filter the game might install decides alone, and a pair it turns down while the boxes
// meet enters once it takes them.
struct SwitchFilter final : btOverlapFilterCallback {
    // Groups and masks are not looked at, so the flag alone settles each pair.
    bool needBroadphaseCollision(btBroadphaseProxy*, btBroadphaseProxy*) const override { return allow; }
    bool allow = false;
};

TEST(SortedBroadphaseTest, InstalledFilterDecidesWhichPairsEnter) {
    World world(5);
    SwitchFilter filter;
    world.broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // With both masks 0, the usual check gives 1 & 0 = 0 and refuses the pair, so a pair that does
    // enter can only come from the filter.
    world.Add({btVector3(0, 0, 0), btVector3(1, 1, 1)}, 1, 0);  // its mask alone would refuse all
    world.Add({btVector3(0.5f, 0.5f, 0.5f), btVector3(2, 2, 2)}, 1, 0);
    world.broadphase.calculateOverlappingPairs(nullptr);
    EXPECT_TRUE(world.CachedPairs().empty());
    // Neither box moves from here on, so the update has to ask the filter again about boxes that
    // stand still.
    filter.allow = true;
    world.broadphase.calculateOverlappingPairs(nullptr);
    EXPECT_EQ(world.CachedPairs(), (std::set<IdPair>{{1, 2}}));
    filter.allow = false;
    // The boxes still overlap; the pair must leave because the filter now refuses it.
    world.broadphase.calculateOverlappingPairs(nullptr);
    EXPECT_TRUE(world.CachedPairs().empty());
    // The filter is declared after the world and is destroyed before it, so the world must let go
    // of the pointer first.
    world.broadphase.getOverlappingPairCache()->setOverlapFilterCallback(nullptr);
}

}  // namespace
