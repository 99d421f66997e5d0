#include "engine/physics/SortedBroadphase.h"

#include <algorithm>
#include <limits>

namespace engine::physics_detail {

void AimRay(btBroadphaseRayCallback& callback, const btVector3& from, const btVector3& to) {
    const btVector3 path = to - from;
    const btVector3 direction = path.fuzzyZero() ? btVector3(0, 0, 0) : path.normalized();
    for (int i = 0; i < 3; ++i) {
        callback.m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
        callback.m_signs[i] = callback.m_rayDirectionInverse[i] < 0.0f;
    }
    callback.m_lambda_max = direction.dot(path);
}

namespace {

// Boxes wider than this in x (the arena's floor and walls) would stop a ray from skipping
// what lies far to its left.
constexpr btScalar WIDE = 4.0f;

bool Overlap(const btVector3& lowA, const btVector3& highA, const btVector3& lowB, const btVector3& highB) {
    return lowA.x() <= highB.x() && lowB.x() <= highA.x() && lowA.y() <= highB.y() && lowB.y() <= highA.y() &&
           lowA.z() <= highB.z() && lowB.z() <= highA.z();
}

}  // namespace

SortedBroadphase::~SortedBroadphase() {
    for (const Box& box : _boxes)
        delete box.proxy;
}

btBroadphaseProxy* SortedBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int,
                                                 void* userPtr, int collisionFilterGroup,
                                                 int collisionFilterMask, btDispatcher*) {
    auto* proxy = new Proxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    proxy->m_uniqueId = ++_lastId;
    proxy->slot = _boxes.size();
    // Its place in the order is found by the next sweep, which is also where its pairs start.
    _boxes.push_back({{}, {}, 0, 0, proxy});
    Place(_boxes.back(), aabbMin, aabbMax);
    _inOrder = false;
    return proxy;
}

void SortedBroadphase::destroyProxy(btBroadphaseProxy* handle, btDispatcher* dispatcher) {
    auto* proxy = static_cast<Proxy*>(handle);
    _pairs.removeOverlappingPairsContainingProxy(proxy, dispatcher);
    _boxes.erase(_boxes.begin() + static_cast<std::ptrdiff_t>(proxy->slot));
    for (size_t i = proxy->slot; i < _boxes.size(); ++i)
        _boxes[i].proxy->slot = i;
    proxy->alive = false;
    _inOrder = false;
    _destroyed.emplace_back(proxy);
}

void SortedBroadphase::setAabb(btBroadphaseProxy* handle, const btVector3& aabbMin, const btVector3& aabbMax,
                               btDispatcher*) {
    auto* proxy = static_cast<Proxy*>(handle);
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    Place(_boxes[proxy->slot], aabbMin, aabbMax);
    _inOrder = false;
}

void SortedBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

void SortedBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                               btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                               const btVector3& aabbMax) {
    if (!_inOrder) Order();
    if (!_rayIndexed) IndexForRays();
    btVector3 reachLow = rayFrom;
    btVector3 reachHigh = rayFrom;
    reachLow.setMin(rayTo);
    reachHigh.setMax(rayTo);
    reachLow += aabbMin;
    reachHigh += aabbMax;
    const auto test = [&](const Box& box) {
        if (box.high[0] < reachLow.x() || box.low[0] > reachHigh.x() || box.high[1] < reachLow.y() ||
            box.low[1] > reachHigh.y() || box.high[2] < reachLow.z() || box.low[2] > reachHigh.z())
            return;
        const btVector3 bounds[2] = {box.proxy->m_aabbMin - aabbMax, box.proxy->m_aabbMax - aabbMin};
        btScalar enter = 1.0f;
        if (btRayAabb2(rayFrom, rayCallback.m_rayDirectionInverse, rayCallback.m_signs, bounds, enter, 0.0f,
                       rayCallback.m_lambda_max))
            rayCallback.process(box.proxy);
    };
    for (const size_t wide : _wide)
        test(_boxes[wide]);
    // No other box reaches further past its low x than the widest of them.
    const auto start = std::lower_bound(_boxes.begin(), _boxes.end(), reachLow.x() - _widest,
                                        [](const Box& box, btScalar x) { return box.low[0] < x; });
    for (auto box = start; box != _boxes.end() && box->low[0] <= reachHigh.x(); ++box) {
        if (box->high[0] - box->low[0] <= WIDE) test(*box);
    }
}

void SortedBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                btBroadphaseAabbCallback& callback) {
    for (const Box& box : _boxes) {
        if (Overlap(aabbMin, aabbMax, box.proxy->m_aabbMin, box.proxy->m_aabbMax))
            callback.process(box.proxy);
    }
}

// A box that is not one (a NaN in it, or low above high) overlaps nothing and goes to the
// end of the order, where it cannot stop a sweep short of the boxes behind it.
void SortedBroadphase::Place(Box& box, const btVector3& low, const btVector3& high) {
    if (low.x() <= high.x() && low.y() <= high.y() && low.z() <= high.z()) {
        for (int axis = 0; axis < 3; ++axis) {
            box.low[axis] = low[axis];
            box.high[axis] = high[axis];
        }
    } else {
        constexpr btScalar inf = std::numeric_limits<btScalar>::infinity();
        std::fill(std::begin(box.low), std::end(box.low), inf);
        std::fill(std::begin(box.high), std::end(box.high), -inf);
    }
}

// Boxes move little in a step, so the order is nearly right already: an insertion sort.
void SortedBroadphase::Order() {
    for (size_t i = 0; i < _boxes.size(); ++i) {
        _boxes[i].group = _boxes[i].proxy->m_collisionFilterGroup;
        _boxes[i].mask = _boxes[i].proxy->m_collisionFilterMask;
        if (i == 0 || !(_boxes[i].low[0] < _boxes[i - 1].low[0])) continue;
        const Box box = _boxes[i];
        size_t j = i;
        for (; j > 0 && box.low[0] < _boxes[j - 1].low[0]; --j) {
            _boxes[j] = _boxes[j - 1];
            _boxes[j].proxy->slot = j;
        }
        _boxes[j] = box;
        box.proxy->slot = j;
    }
    _inOrder = true;
    _rayIndexed = false;
}

void SortedBroadphase::IndexForRays() {
    _wide.clear();
    _widest = 0.0f;
    for (size_t i = 0; i < _boxes.size(); ++i) {
        const btScalar width = _boxes[i].high[0] - _boxes[i].low[0];
        if (width > WIDE) {
            _wide.push_back(i);
        } else {
            _widest = std::max(_widest, width);
        }
    }
    _rayIndexed = true;
}

void SortedBroadphase::FindPairs() {
    _found.clear();
    // Without a filter of its own the cache goes by the proxies' groups, kept with the boxes.
    const bool filtered = _pairs.getOverlapFilterCallback() != nullptr;
    const Box* const end = _boxes.data() + _boxes.size();
    for (const Box* a = _boxes.data(); a != end; ++a) {
        const Box box = *a;  // a copy, which the compiler may keep in registers
        for (const Box* b = a + 1; b != end && b->low[0] <= box.high[0]; ++b) {
            // The groups first: most boxes that meet in x are of kinds that never collide.
            if (!filtered && ((box.group & b->mask) == 0 || (b->group & box.mask) == 0)) continue;
            if (b->low[1] > box.high[1] || box.low[1] > b->high[1] || b->low[2] > box.high[2] ||
                box.low[2] > b->high[2])
                continue;
            if (filtered && !_pairs.needsBroadphaseCollision(box.proxy, b->proxy)) continue;
            Proxy* first = box.proxy;
            Proxy* second = b->proxy;
            if (first->m_uniqueId > second->m_uniqueId) std::swap(first, second);
            const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(first->m_uniqueId)) << 32) |
                                 static_cast<uint32_t>(second->m_uniqueId);
            _found.push_back({key, first, second});
        }
    }
    std::sort(_found.begin(), _found.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

void SortedBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    if (!_inOrder) Order();
    FindPairs();
    // Both lists are in key order: one walk tells the pairs that began and those that ended.
    size_t old = 0;
    size_t now = 0;
    while (old < _overlaps.size() || now < _found.size()) {
        if (now == _found.size() || (old < _overlaps.size() && _overlaps[old].key < _found[now].key)) {
            const Pair& ended = _overlaps[old++];
            // A destroyed proxy took its pairs with it.
            if (ended.first->alive && ended.second->alive)
                _pairs.removeOverlappingPair(ended.first, ended.second, dispatcher);
        } else if (old == _overlaps.size() || _found[now].key < _overlaps[old].key) {
            const Pair& began = _found[now++];
            _pairs.addOverlappingPair(began.first, began.second);
        } else {
            ++old;
            ++now;
        }
    }
    _overlaps.swap(_found);
    _destroyed.clear();
}

void SortedBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    if (_boxes.empty()) {
        aabbMin = aabbMax = btVector3(0, 0, 0);
        return;
    }
    aabbMin = _boxes.front().proxy->m_aabbMin;
    aabbMax = _boxes.front().proxy->m_aabbMax;
    for (const Box& box : _boxes) {
        aabbMin.setMin(box.proxy->m_aabbMin);
        aabbMax.setMax(box.proxy->m_aabbMax);
    }
}

void SortedBroadphase::resetPool(btDispatcher*) {
    if (_boxes.empty()) _lastId = 0;
}

}  // namespace engine::physics_detail
