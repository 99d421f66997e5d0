#include "engine/physics/ConstraintSolver.h"

#include <LinearMath/btMinMax.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Bullet's count of penetration rows solved, kept as its own loop keeps it.
extern int gNumSplitImpulseRecoveries;

namespace engine::physics_detail {

namespace {

using Row = ConstraintSolver::Row;

// Four floats at a time. Lanes round exactly as Bullet's scalar code does one float at a
// time; nothing may fuse a product into a sum (the build turns contraction off here).
#if defined(__SSE2__)
using Quad = __m128;
inline Quad Load(const float* p) {
    return _mm_loadu_ps(p);
}
inline void Store(float* p, Quad q) {
    _mm_storeu_ps(p, q);
}
inline Quad Mul(Quad a, Quad b) {
    return _mm_mul_ps(a, b);
}
inline Quad Add(Quad a, Quad b) {
    return _mm_add_ps(a, b);
}
inline Quad Splat(float s) {
    return _mm_set1_ps(s);
}

// The sums x + y + z of four vectors (added in that order, as Bullet's dot product does),
// then the first two added and the last two added.
inline void SumPairs(Quad p, Quad q, Quad r, Quad s, float& first, float& second) {
    const Quad pq = _mm_unpacklo_ps(p, q);  // px qx py qy
    const Quad rs = _mm_unpacklo_ps(r, s);
    const Quad pqz = _mm_unpackhi_ps(p, q);  // pz qz pw qw
    const Quad rsz = _mm_unpackhi_ps(r, s);
    const Quad x = _mm_movelh_ps(pq, rs);
    const Quad y = _mm_movehl_ps(rs, pq);
    const Quad z = _mm_movelh_ps(pqz, rsz);
    const Quad dots = _mm_add_ps(_mm_add_ps(x, y), z);
    const Quad pairs = _mm_add_ps(dots, _mm_shuffle_ps(dots, dots, _MM_SHUFFLE(2, 3, 0, 1)));
    first = _mm_cvtss_f32(pairs);
    second = _mm_cvtss_f32(_mm_movehl_ps(pairs, pairs));
}
#else
struct Quad {
    float v[4];
};
inline Quad Load(const float* p) {
    return {{p[0], p[1], p[2], p[3]}};
}
inline void Store(float* p, Quad q) {
    for (int i = 0; i < 4; ++i)
        p[i] = q.v[i];
}
inline Quad Mul(Quad a, Quad b) {
    return {{a.v[0] * b.v[0], a.v[1] * b.v[1], a.v[2] * b.v[2], a.v[3] * b.v[3]}};
}
inline Quad Add(Quad a, Quad b) {
    return {{a.v[0] + b.v[0], a.v[1] + b.v[1], a.v[2] + b.v[2], a.v[3] + b.v[3]}};
}
inline Quad Splat(float s) {
    return {{s, s, s, s}};
}
inline float Sum3(Quad q) {
    return q.v[0] + q.v[1] + q.v[2];
}
inline void SumPairs(Quad p, Quad q, Quad r, Quad s, float& first, float& second) {
    first = Sum3(p) + Sum3(q);
    second = Sum3(r) + Sum3(s);
}
#endif

// The velocities a pass works on: the velocity change, or the push that undoes overlap.
template <bool Penetration>
float* Linear(ConstraintSolver::Body& body) {
    return Penetration ? body.push : body.linear;
}

template <bool Penetration>
float* Angular(ConstraintSolver::Body& body) {
    return Penetration ? body.turn : body.angular;
}

template <bool Penetration>
void Apply(ConstraintSolver::Body& body, const float* linearResponse, const float* angularResponse,
           Quad impulse) {
    float* linear = Linear<Penetration>(body);
    float* angular = Angular<Penetration>(body);
    Store(linear, Add(Load(linear), Mul(Mul(Load(linearResponse), impulse), Load(body.linearFactor))));
    Store(angular, Add(Load(angular), Mul(Load(angularResponse), Mul(impulse, Load(body.angularFactor)))));
}

// One row's impulse, clamped to its bounds (contacts have only the lower one); applies it
// to both bodies and returns it.
template <bool Penetration, bool Upper>
float Resolve(Row& row) {
    float& applied = Penetration ? row.appliedPush : row.applied;
    float delta = (Penetration ? row.rhsPenetration : row.rhs) - applied * row.cfm;
    float velocity1 = 0.0f;
    float velocity2 = 0.0f;
    SumPairs(Mul(Load(row.linear1), Load(Linear<Penetration>(*row.read1))),
             Mul(Load(row.angular1), Load(Angular<Penetration>(*row.read1))),
             Mul(Load(row.linear2), Load(Linear<Penetration>(*row.read2))),
             Mul(Load(row.angular2), Load(Angular<Penetration>(*row.read2))), velocity1, velocity2);
    delta -= velocity1 * row.jacobianInverse;
    delta -= velocity2 * row.jacobianInverse;
    const float sum = applied + delta;
    if (sum < row.lower) {
        delta = row.lower - applied;
        applied = row.lower;
    } else if (Upper && sum > row.upper) {
        delta = row.upper - applied;
        applied = row.upper;
    } else {
        applied = sum;
    }
    const Quad impulse = Splat(delta);
    Apply<Penetration>(*row.write1, row.linearResponse1, row.angularResponse1, impulse);
    Apply<Penetration>(*row.write2, row.linearResponse2, row.angularResponse2, impulse);
    return delta;
}

// How far a row is from solved (squared); only its being zero everywhere ends the
// iterations early.
btScalar Residual(float delta, const Row& row) {
    const auto residual = static_cast<btScalar>(delta * row.residualScale);
    return residual * residual;
}

// Bullet's running maximum of the residuals. Squares are never negative, so the order
// they come in changes nothing, unless one is not a number: then the order decides, and
// the pass folds them again in Bullet's order.
struct Largest {
    btScalar value = 0.0f;
    bool unordered = false;
    void Add(btScalar residual) {
        value = btMax(value, residual);
        unordered = unordered || residual != residual;
    }
    void Refold(const std::vector<btScalar>& residuals) {
        for (const btScalar residual : residuals)
            if (!(residual < 0.0f)) value = btMax(value, residual);
    }
};

void CopyVector(float* to, const btVector3& from) {
    for (int i = 0; i < 3; ++i)
        to[i] = from.m_floats[i];
    to[3] = 0.0f;
}

void CopyAll(float* to, const btVector3& from) {
    for (int i = 0; i < 4; ++i)
        to[i] = from.m_floats[i];
}

void CopyBack(btVector3& to, const float* from) {
    for (int i = 0; i < 3; ++i)
        to.m_floats[i] = from[i];
}

}  // namespace

bool ConstraintSolver::Covers(btTypedConstraint** constraints, int numConstraints,
                              const btContactSolverInfo& info) const {
    if (info.m_solverMode & (SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS))
        return false;
    if (info.m_numIterations < 1 || m_tmpSolverContactRollingFrictionConstraintPool.size() > 0) return false;
    // The cone twist is the one joint that also solves itself, once per iteration.
    for (int i = 0; i < numConstraints; ++i)
        if (constraints[i]->isEnabled() && constraints[i]->getConstraintType() == CONETWIST_CONSTRAINT_TYPE)
            return false;
    return true;
}

void ConstraintSolver::GatherBodies() {
    const int count = m_tmpSolverBodyPool.size();
    velocities.resize(static_cast<size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        const btSolverBody& from = m_tmpSolverBodyPool[i];
        Body& to = velocities[static_cast<size_t>(i)];
        CopyAll(to.linear, from.m_deltaLinearVelocity);
        CopyAll(to.angular, from.m_deltaAngularVelocity);
        CopyAll(to.push, from.m_pushVelocity);
        CopyAll(to.turn, from.m_turnVelocity);
        CopyAll(to.linearFactor, from.m_linearFactor);
        CopyAll(to.angularFactor, from.m_angularFactor);
    }
    velocities.back() = Body{};
}

void ConstraintSolver::ScatterBodies() {
    for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i) {
        const Body& from = velocities[static_cast<size_t>(i)];
        btSolverBody& to = m_tmpSolverBodyPool[i];
        CopyBack(to.m_deltaLinearVelocity, from.linear);
        CopyBack(to.m_deltaAngularVelocity, from.angular);
        CopyBack(to.m_pushVelocity, from.push);
        CopyBack(to.m_turnVelocity, from.turn);
    }
}

void ConstraintSolver::Gather(Pass& pass, const btConstraintArray& pool) {
    const int count = pool.size();
    // Each row's wave comes after the waves of the rows before it on either moving body.
    lastWave.assign(velocities.size(), -1);
    waves.resize(static_cast<size_t>(count));
    int waveCount = 0;
    for (int i = 0; i < count; ++i) {
        const btSolverConstraint& row = pool[i];
        const bool moves1 = m_tmpSolverBodyPool[row.m_solverBodyIdA].m_originalBody != nullptr;
        const bool moves2 = m_tmpSolverBodyPool[row.m_solverBodyIdB].m_originalBody != nullptr;
        int& last1 = lastWave[static_cast<size_t>(row.m_solverBodyIdA)];
        int& last2 = lastWave[static_cast<size_t>(row.m_solverBodyIdB)];
        const int wave = 1 + btMax(moves1 ? last1 : -1, moves2 ? last2 : -1);
        if (moves1) last1 = wave;
        if (moves2) last2 = wave;
        waves[static_cast<size_t>(i)] = wave;
        waveCount = btMax(waveCount, wave + 1);
    }
    // Wave by wave, each in Bullet's order.
    waveStarts.assign(static_cast<size_t>(waveCount) + 1, 0);
    for (const int wave : waves)
        ++waveStarts[static_cast<size_t>(wave) + 1];
    for (size_t w = 1; w < waveStarts.size(); ++w)
        waveStarts[w] += waveStarts[w - 1];
    pass.place.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        pass.place[static_cast<size_t>(i)] = waveStarts[static_cast<size_t>(waves[static_cast<size_t>(i)])]++;

    pass.rows.resize(static_cast<size_t>(count));
    pass.residuals.assign(static_cast<size_t>(count), -1.0f);
    Body* const sink = &velocities.back();
    for (int i = 0; i < count; ++i) {
        const btSolverConstraint& from = pool[i];
        Row& row = pass.rows[static_cast<size_t>(pass.place[static_cast<size_t>(i)])];
        const btSolverBody& body1 = m_tmpSolverBodyPool[from.m_solverBodyIdA];
        const btSolverBody& body2 = m_tmpSolverBodyPool[from.m_solverBodyIdB];
        CopyVector(row.linear1, from.m_contactNormal1);
        CopyVector(row.angular1, from.m_relpos1CrossNormal);
        CopyVector(row.linear2, from.m_contactNormal2);
        CopyVector(row.angular2, from.m_relpos2CrossNormal);
        CopyVector(row.linearResponse1, from.m_contactNormal1 * body1.m_invMass);
        CopyVector(row.angularResponse1, from.m_angularComponentA);
        CopyVector(row.linearResponse2, from.m_contactNormal2 * body2.m_invMass);
        CopyVector(row.angularResponse2, from.m_angularComponentB);
        row.rhs = from.m_rhs;
        row.cfm = from.m_cfm;
        row.jacobianInverse = from.m_jacDiagABInv;
        row.lower = from.m_lowerLimit;
        row.upper = from.m_upperLimit;
        row.applied = from.m_appliedImpulse;
        row.rhsPenetration = from.m_rhsPenetration;
        row.appliedPush = from.m_appliedPushImpulse;
        row.friction = from.m_friction;
        row.contact = from.m_frictionIndex;
        row.iterations = from.m_overrideNumSolverIterations;
        row.index = i;
        row.residualScale = 1. / from.m_jacDiagABInv;
        row.read1 = &velocities[static_cast<size_t>(from.m_solverBodyIdA)];
        row.read2 = &velocities[static_cast<size_t>(from.m_solverBodyIdB)];
        row.write1 = body1.m_originalBody != nullptr ? row.read1 : sink;
        row.write2 = body2.m_originalBody != nullptr ? row.read2 : sink;
    }
}

void ConstraintSolver::Scatter(const Pass& pass, btConstraintArray& pool) {
    for (const Row& row : pass.rows) {
        btSolverConstraint& to = pool[row.index];
        to.m_appliedImpulse = row.applied;
        to.m_appliedPushImpulse = row.appliedPush;
        to.m_lowerLimit = row.lower;
        to.m_upperLimit = row.upper;
    }
}

void ConstraintSolver::SolvePenetrations(const btContactSolverInfo& info) {
    for (int iteration = 0; iteration < info.m_numIterations; ++iteration) {
        Largest largest;
        for (Row& row : contacts.rows) {
            float delta = 0.0f;
            if (row.rhsPenetration != 0.0f) {
                ++gNumSplitImpulseRecoveries;
                delta = Resolve<true, false>(row);
            }
            const btScalar residual = Residual(delta, row);
            contacts.residuals[static_cast<size_t>(row.index)] = residual;
            largest.Add(residual);
        }
        if (largest.unordered) {
            largest = Largest{};
            largest.Refold(contacts.residuals);
        }
        if (largest.value <= info.m_leastSquaresResidualThreshold || iteration >= info.m_numIterations - 1)
            break;
    }
}

btScalar ConstraintSolver::SolveIteration(int iteration, const btContactSolverInfo& info) {
    Largest largest;
    for (Row& row : joints.rows) {
        btScalar& residual = joints.residuals[static_cast<size_t>(row.index)];
        residual = -1.0f;
        if (iteration < row.iterations) {
            residual = Residual(Resolve<false, true>(row), row);
            largest.Add(residual);
        }
    }
    const bool withContacts = iteration < info.m_numIterations;
    if (withContacts) {
        for (Row& row : contacts.rows) {
            btScalar& residual = contacts.residuals[static_cast<size_t>(row.index)];
            residual = Residual(Resolve<false, false>(row), row);
            largest.Add(residual);
        }
        for (Row& row : frictions.rows) {
            btScalar& residual = frictions.residuals[static_cast<size_t>(row.index)];
            residual = -1.0f;
            const float total = contacts.rows[static_cast<size_t>(row.contact)].applied;
            if (total > 0.0f) {
                row.lower = -(row.friction * total);
                row.upper = row.friction * total;
                residual = Residual(Resolve<false, true>(row), row);
                largest.Add(residual);
            }
        }
    }
    if (largest.unordered) {
        largest = Largest{};
        largest.Refold(joints.residuals);
        if (withContacts) {
            largest.Refold(contacts.residuals);
            largest.Refold(frictions.residuals);
        }
    }
    return largest.value;
}

btScalar ConstraintSolver::solveGroupCacheFriendlyIterations(
    btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
    btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
    btIDebugDraw* debugDrawer) {
    if (!Covers(constraints, numConstraints, info)) {
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyIterations(
            bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
    }
    // Bullet's first iteration makes sure every enabled joint's bodies have a solver body;
    // it makes no row, so doing it first changes nothing.
    for (int i = 0; i < numConstraints; ++i) {
        if (!constraints[i]->isEnabled()) continue;
        getOrInitSolverBody(constraints[i]->getRigidBodyA(), info.m_timeStep);
        getOrInitSolverBody(constraints[i]->getRigidBodyB(), info.m_timeStep);
    }
    GatherBodies();
    Gather(joints, m_tmpSolverNonContactConstraintPool);
    Gather(contacts, m_tmpSolverContactConstraintPool);
    Gather(frictions, m_tmpSolverContactFrictionConstraintPool);
    for (Row& row : frictions.rows)
        row.contact = contacts.place[static_cast<size_t>(row.contact)];

    if (info.m_splitImpulse) SolvePenetrations(info);
    const int maxIterations = btMax(m_maxOverrideNumSolverIterations, info.m_numIterations);
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        m_leastSquaresResidual = SolveIteration(iteration, info);
        if (m_leastSquaresResidual <= info.m_leastSquaresResidualThreshold ||
            iteration >= maxIterations - 1) {
            m_analyticsData.m_numSolverCalls++;
            m_analyticsData.m_numIterationsUsed = iteration + 1;
            m_analyticsData.m_islandId = numBodies > 0 ? bodies[0]->getCompanionId() : -2;
            m_analyticsData.m_numBodies = numBodies;
            m_analyticsData.m_numContactManifolds = numManifolds;
            m_analyticsData.m_remainingLeastSquaresResidual = m_leastSquaresResidual;
            break;
        }
    }

    Scatter(joints, m_tmpSolverNonContactConstraintPool);
    Scatter(contacts, m_tmpSolverContactConstraintPool);
    Scatter(frictions, m_tmpSolverContactFrictionConstraintPool);
    ScatterBodies();
    return 0.0f;
}

}  // namespace engine::physics_detail
