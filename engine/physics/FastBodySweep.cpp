// Our continuous collision. A fast body can cross a thin collider within one step, or be
// turned away by a predicted contact before it ever touches. Sweep the path it was
// heading along (up to the first solid it would have struck) and, when it was deflected,
// the path it took, and count what lies on them as touched.
#include <algorithm>

#include "engine/physics/WorldState.h"

namespace engine {

using namespace physics_detail;

struct PhysicsWorld::Impl::SweepCallback final : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const Impl& owner, ColliderState& moving, std::vector<SweepHit>& found)
        : impl(owner), self(moving), hits(found) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Side me{self.body, &self, self.collider->IsTrigger()};
        return impl.PairAllowed(me, Describe(object));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        (void)normalInWorldSpace;
        const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* other = Resolve(result.m_hitCollisionObject, child);
        if (other != nullptr && other != &self && impl.LayersCollide(self.layer, other->layer))
            hits.push_back({other, result.m_hitFraction, result.m_hitPointLocal, result.m_hitNormalLocal});
        return m_closestHitFraction;  // keep every hit: the fraction is never lowered
    }
    const Impl& impl;
    ColliderState& self;
    std::vector<SweepHit>& hits;
};

namespace {

// Everything the broad phase finds near a path, whatever its filter.
struct CandidateCollector final : btBroadphaseRayCallback {
    CandidateCollector(const btVector3& from, const btVector3& to, std::vector<btCollisionObject*>& found)
        : objects(found) {
        AimRay(*this, from, to);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<btCollisionObject*>& objects;
};

}  // namespace

// Sweeps a sphere about the collider's centre (its own inscribed one unless `radius`
// is given) past the candidates; `hits` gets what it met, nearest first.
void PhysicsWorld::Impl::Sweep(ColliderState& cs, const btTransform& from, const btTransform& to,
                               std::vector<SweepHit>& hits, float radius) {
    hits.clear();
    SweepCallback callback(*this, cs, hits);
    const auto allowed = [&](btCollisionObject* object) {
        return callback.needsCollision(object->getBroadphaseHandle());
    };
    // Most colliders have nothing near their path that they may meet (their own body's
    // parts, what their joints exclude): they need no probe and no path.
    const auto first = std::find_if(candidates.begin(), candidates.end(), allowed);
    if (first == candidates.end()) return;
    btSphereShape probe(radius > 0.0f ? radius : cs.boundingRadius);
    const btTransform start = from * cs.local;
    const btTransform end = to * cs.local;
    for (auto candidate = first; candidate != candidates.end(); ++candidate) {
        btCollisionObject* object = *candidate;
        if (candidate != first && !allowed(object)) continue;
        btCollisionWorld::objectQuerySingle(&probe, start, end, object, object->getCollisionShape(),
                                            object->getWorldTransform(), callback, 0.0f);
    }
    // Ties go to the collider that entered the world first, so the broad phase's order of
    // candidates never decides where a body stops.
    std::sort(hits.begin(), hits.end(), [](const SweepHit& a, const SweepHit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.other->serial < b.other->serial;
    });
}

// Sweeps each collider of the body (solids, then triggers) along its path from where
// it stood before the step; pathHits[i] holds what the i-th one met, nearest first.
// One broad-phase pass, wide enough for every collider, serves them all.
void PhysicsWorld::Impl::SweepColliders(BodyState& state, const btTransform& to) {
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
float PhysicsWorld::Impl::SolidCut(const BodyState& state) const {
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
void PhysicsWorld::Impl::TouchAlong(BodyState& state, float cut) {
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

void PhysicsWorld::Impl::SweepFastBodies(float seconds) {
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
void PhysicsWorld::Impl::StopAtFirstImpact(BodyState& state) {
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
        world.updateSingleAabb(state.body.get());  // later sweeps find it where it was held
        return;
    }
}

}  // namespace engine
