// Contacts: which pairs Bullet may test, what touched in a step, and the begin and end
// callbacks to the components of both objects.
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/WorldState.h"

namespace engine {

using namespace physics_detail;

namespace {

// A manifold point this close (or closer) counts as a touch; Bullet keeps points a little
// beyond, and resting contacts hover around zero.
constexpr float CONTACT_OFFSET = 0.01f;

// Whether the two objects' boxes (as the broad phase holds them this step, grown by the
// contact threshold) stay further apart than the distance at which the narrow phase keeps
// a point: then it could find none.
bool Apart(const btBroadphaseProxy& a, const btBroadphaseProxy& b, float reach) {
    const btVector3 grow(reach, reach, reach);
    return !TestAabbAgainstAabb2(a.m_aabbMin - grow, a.m_aabbMax + grow, b.m_aabbMin, b.m_aabbMax);
}

// Whether the pair keeps no contact point from an earlier step, which the narrow phase
// would have to drop once the objects part.
bool HoldsNothing(const btBroadphasePair& pair) {
    if (pair.m_algorithm == nullptr) return true;
    thread_local btManifoldArray manifolds;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) {
        if (manifolds[i]->getNumContacts() > 0) return false;
    }
    return true;
}

// The object's contact reach, kept with its body or collider as its shape was set.
float ContactReach(const btCollisionObject* object, const PhysicsWorld::Impl::Side& side) {
    if (object->getUserIndex() == static_cast<int>(ObjectKind::Body)) return side.body->contactReach;
    if (side.single != nullptr) return side.single->contactReach;
    return object->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold);
}

}  // namespace

PhysicsWorld::Impl* PhysicsWorld::Impl::current = nullptr;

void PhysicsWorld::Impl::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                      const btDispatcherInfo& info) {
    const Impl& impl = static_cast<Dispatcher&>(dispatcher).impl;
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const Side sideA = Describe(a);
    const Side sideB = Describe(b);
    if (!impl.PairAllowed(sideA, sideB)) {
        // Drop what the pair had, so a pair that stops qualifying leaves no stale touch.
        if (pair.m_algorithm != nullptr) {
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    // Most pairs whose fat boxes meet are still apart; the boxes tell for a fraction of
    // the narrow phase's price.
    const float reach = std::max(ContactReach(a, sideA), ContactReach(b, sideB));
    if (Apart(*pair.m_pProxy0, *pair.m_pProxy1, reach) && HoldsNothing(pair)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Children of compound bodies meet only where their layers collide.
bool PhysicsWorld::Impl::ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    if (current == nullptr) return true;
    const auto* first = static_cast<const ColliderState*>(a->getUserPointer());
    const auto* second = static_cast<const ColliderState*>(b->getUserPointer());
    if (first == nullptr || second == nullptr) return true;
    return current->LayersCollide(first->layer, second->layer);
}

void PhysicsWorld::Impl::Touch(ColliderState& a, ColliderState& b, const btVector3& point,
                               const btVector3& normalTowardsA) {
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

void PhysicsWorld::Impl::CollectContacts() {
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

void PhysicsWorld::Impl::EndLostContacts() {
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

void PhysicsWorld::Impl::ForgetContacts(uint32_t serial) {
    std::erase_if(contacts, [&](const auto& entry) {
        return entry.second.lowSerial == serial || entry.second.highSerial == serial;
    });
}

Collider* PhysicsWorld::Impl::Live(const Handle<Collider>& handle, uint32_t serial) {
    Collider* collider = handle.Get();
    if (collider == nullptr || collider->_state == nullptr || collider->_state->serial != serial)
        return nullptr;
    return collider;
}

// Objects told about a contact of `collider`: its own and the one holding its body.
template <class F>
void PhysicsWorld::Impl::Notify(const Event& event, bool lowSide, const char* name, F&& call) {
    const ContactPair& pair = event.pair;
    for (int target = 0; target < 2; ++target) {
        Collider* self = Live(lowSide ? pair.low : pair.high, lowSide ? pair.lowSerial : pair.highSerial);
        Collider* other = Live(lowSide ? pair.high : pair.low, lowSide ? pair.highSerial : pair.lowSerial);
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
            if (Live(lowSide ? pair.low : pair.high, lowSide ? pair.lowSerial : pair.highSerial) == nullptr ||
                Live(lowSide ? pair.high : pair.low, lowSide ? pair.highSerial : pair.lowSerial) == nullptr)
                return;
            engine.Guard(*component, name, [&] { call(*component, *self, *other); });
        }
    }
}

void PhysicsWorld::Impl::Dispatch() {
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

}  // namespace engine
