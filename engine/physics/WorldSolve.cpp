// The solve: every joint and touching contact of the step in one group, in an order that
// depends only on what is in the world, never on the broad phase's history.
//
// Bullet solves island by island, its contacts in the order their pairs were found, and
// the sequential solver's result depends on that order. So a wider fat bounding box, or
// any other change to how pairs are found, would change a fight. Islands that share no
// moving body do not act on one another, so solving them as one group changes nothing
// but the order; and islands only matter to Bullet for putting bodies to sleep, which no
// body of ours does (each is kept awake, see WorldBodies.cpp and WorldColliders.cpp).
#include <algorithm>
#include <tuple>

#include "engine/physics/WorldState.h"

namespace engine {

namespace {

int UniqueId(const btCollisionObject* object) {
    return object->getBroadphaseHandle() != nullptr ? object->getBroadphaseHandle()->m_uniqueId : -1;
}

// The two objects in the order Bullet gave them (fixed by the order they entered the
// world), then the compound children the points are on: one manifold per child pair.
auto ManifoldKey(const btPersistentManifold* manifold) {
    const btManifoldPoint& point = manifold->getContactPoint(0);
    return std::make_tuple(UniqueId(manifold->getBody0()), UniqueId(manifold->getBody1()), point.m_index0,
                           point.m_index1);
}

}  // namespace

void PhysicsWorld::Impl::World::calculateSimulationIslands() {}

void PhysicsWorld::Impl::World::solveConstraints(btContactSolverInfo& solverInfo) {
    solveBodies.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isStaticOrKinematicObject()) solveBodies.push_back(body);
    }
    solveManifolds.clear();
    const int manifolds = m_dispatcher1->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = m_dispatcher1->getManifoldByIndexInternal(i);
        if (manifold->getNumContacts() == 0) continue;
        if (!m_dispatcher1->needsResponse(manifold->getBody0(), manifold->getBody1())) continue;
        solveManifolds.push_back(manifold);
    }
    std::sort(solveManifolds.begin(), solveManifolds.end(),
              [](const btPersistentManifold* a, const btPersistentManifold* b) {
                  return ManifoldKey(a) < ManifoldKey(b);
              });
    // Joints in the order they were added; one between two unmoving bodies has no work.
    solveJoints.clear();
    for (int i = 0; i < m_constraints.size(); ++i) {
        btTypedConstraint* joint = m_constraints[i];
        if (joint->getRigidBodyA().isStaticOrKinematicObject() &&
            joint->getRigidBodyB().isStaticOrKinematicObject())
            continue;
        solveJoints.push_back(joint);
    }
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), static_cast<int>(solveManifolds.size()));
    if (!solveBodies.empty() || !solveManifolds.empty() || !solveJoints.empty()) {
        m_constraintSolver->solveGroup(solveBodies.data(), static_cast<int>(solveBodies.size()),
                                       solveManifolds.data(), static_cast<int>(solveManifolds.size()),
                                       solveJoints.data(), static_cast<int>(solveJoints.size()), solverInfo,
                                       m_debugDrawer, m_dispatcher1);
    }
    m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
}

}  // namespace engine
