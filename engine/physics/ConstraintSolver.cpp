/*
 * Runs the iterations of Bullet's sequential impulse solver on packed copies of its rows, four
 * floats at a time, and falls back to Bullet's own loop for the cases Covers turns down. Bodies
 * are copied into _velocities first, then the joint, contact and friction pools into passes whose
 * rows point into that array, so it must not be resized until the solve ends. Gather sorts the
 * rows into waves but keeps the order of rows that share a moving body, on which the result
 * depends. Resolve then works on one row at a time, and at the end impulses, bounds and velocities
 * go back to Bullet's pools.
 */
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
using Body = ConstraintSolver::Body;

// Four floats at a time, each rounded as Bullet's scalar code rounds it; nothing may fuse
// a product into a sum (the build turns contraction off here).
#if defined(__SSE2__)
using Quad = __m128;
inline Quad Load(const float* p) {
    // Needs a 16-byte aligned address, so the lane arrays of a row must stay aligned; LoadVector
    // below takes any address.
    return _mm_load_ps(p);
}
inline Quad Splat(float s) {
    return _mm_set1_ps(s);
}
inline Quad Mul(Quad a, Quad b) {
    return _mm_mul_ps(a, b);
}
inline Quad Add(Quad a, Quad b) {
    return _mm_add_ps(a, b);
}
// Two floats of each body: the first body's in the low lanes.
inline Quad LoadPairs(const float* low, const float* high) {
    // The double type just carries the bits of two floats; no arithmetic is done on it, so the
    // values arrive unchanged.
    return _mm_castpd_ps(_mm_loadh_pd(_mm_load_sd(reinterpret_cast<const double*>(low)),
                                      reinterpret_cast<const double*>(high)));
}
inline void StoreLow(float* to, Quad q) {
    _mm_store_sd(reinterpret_cast<double*>(to), _mm_castps_pd(q));
}
inline void StoreHigh(float* to, Quad q) {
    _mm_storeh_pd(reinterpret_cast<double*>(to), _mm_castps_pd(q));
}
inline Quad HighToLow(Quad q) {
    // Brings the second body's pair down to where StoreLow can write it, for a row with one body
    // at both ends.
    return _mm_movehl_ps(q, q);
}
// Lanes 0 + 1 and lanes 2 + 3.
inline Quad LoadVector(const btVector3& v) {
    return _mm_loadu_ps(v.m_floats);
}
// Four vectors into a row's per-axis lanes.
inline void Columns(float (&to)[3][4], Quad a, Quad b, Quad c, Quad d) {
    // After the transpose, to[0] holds the x of a, b, c and d, to[1] their y and to[2] their z.
    // The fourth components end up in d and are dropped.
    _MM_TRANSPOSE4_PS(a, b, c, d);
    _mm_store_ps(to[0], a);
    _mm_store_ps(to[1], b);
    _mm_store_ps(to[2], c);
}
inline void SumPairs(Quad q, float& first, float& second) {
    // The shuffle swaps neighbours: (1, 2, 3, 4) plus (2, 1, 4, 3) is (3, 3, 7, 7), so first is 3
    // and second is 7.
    const Quad pairs = _mm_add_ps(q, _mm_shuffle_ps(q, q, _MM_SHUFFLE(2, 3, 0, 1)));
    first = _mm_cvtss_f32(pairs);
    second = _mm_cvtss_f32(_mm_movehl_ps(pairs, pairs));
}
#else
// The same operations without SSE2. Lane order and the order of additions must match the versions
// above, or the two builds would give different results.
struct Quad {
    float v[4];
};
inline Quad Load(const float* p) {
    return {{p[0], p[1], p[2], p[3]}};
}
inline Quad Splat(float s) {
    return {{s, s, s, s}};
}
inline Quad Mul(Quad a, Quad b) {
    return {{a.v[0] * b.v[0], a.v[1] * b.v[1], a.v[2] * b.v[2], a.v[3] * b.v[3]}};
}
inline Quad Add(Quad a, Quad b) {
    return {{a.v[0] + b.v[0], a.v[1] + b.v[1], a.v[2] + b.v[2], a.v[3] + b.v[3]}};
}
inline Quad LoadPairs(const float* low, const float* high) {
    return {{low[0], low[1], high[0], high[1]}};
}
inline void StoreLow(float* to, Quad q) {
    to[0] = q.v[0];
    to[1] = q.v[1];
}
inline void StoreHigh(float* to, Quad q) {
    to[0] = q.v[2];
    to[1] = q.v[3];
}
inline Quad HighToLow(Quad q) {
    return {{q.v[2], q.v[3], q.v[2], q.v[3]}};
}
inline Quad LoadVector(const btVector3& v) {
    return Load(v.m_floats);
}
inline void Columns(float (&to)[3][4], Quad a, Quad b, Quad c, Quad d) {
    for (int axis = 0; axis < 3; ++axis) {
        to[axis][0] = a.v[axis];
        to[axis][1] = b.v[axis];
        to[axis][2] = c.v[axis];
        to[axis][3] = d.v[axis];
    }
}
inline void SumPairs(Quad q, float& first, float& second) {
    first = q.v[0] + q.v[1];
    second = q.v[2] + q.v[3];
}
#endif

using Axes = float[3][2];

// The velocities a pass works on: the velocity change, or the push that undoes overlap.
template <bool Penetration>
Axes& Velocities(Body& body) {
    // In both arrays the first index is the axis; the second is 0 for the linear part and 1 for
    // the angular part.
    return Penetration ? body.push : body.velocity;
}

// One row's impulse, clamped to its bounds (contacts have only the lower one); applies it
// to both bodies and returns it.
template <bool Penetration, bool Upper>
[[gnu::always_inline]] inline float Resolve(Row& row) {
    // Velocities are read through read1 and read2 but written through write1 and write2, which
    // differ for a fixed body: its own entry is read, and the change goes to the sink.
    const Axes& from1 = Velocities<Penetration>(*row.read1);
    const Axes& from2 = Velocities<Penetration>(*row.read2);
    Quad axes[3];
    // Each axis becomes (linear 1, angular 1, linear 2, angular 2), the lane order Gather gives to
    // direction, first and second.
    for (int a = 0; a < 3; ++a)
        axes[a] = LoadPairs(from1[a], from2[a]);
    // The four dot products (x, then y, then z), then the first body's two and the second's.
    const Quad dots = Add(Add(Mul(Load(row.direction[0]), axes[0]), Mul(Load(row.direction[1]), axes[1])),
                          Mul(Load(row.direction[2]), axes[2]));
    float velocity1 = 0.0f;
    float velocity2 = 0.0f;
    SumPairs(dots, velocity1, velocity2);

    float& applied = Penetration ? row.appliedPush : row.applied;
    float delta = (Penetration ? row.rhsPenetration : row.rhs) - applied * row.cfm;
    // The two subtractions stay apart and in this order; adding the velocities first could round
    // differently from Bullet.
    delta -= velocity1 * row.jacobianInverse;
    delta -= velocity2 * row.jacobianInverse;
    // The bounds hold for the total impulse, not for this change. With 2 applied, a delta of -5
    // and a lower bound of 0, the sum is -3, so delta becomes -2 and the total 0: a contact can
    // take back what it gave but cannot pull.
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
    Body* const write1 = row.write1;
    Body* const write2 = row.write2;
    Axes& to1 = Velocities<Penetration>(*write1);
    Axes& to2 = Velocities<Penetration>(*write2);
    // Two fixed bodies both write to the sink and so take the other branch as well; what they
    // leave there is not copied back to Bullet.
    if (write1 != write2) {
        for (int a = 0; a < 3; ++a) {
            // The product is taken as (impulse * first) * second. Another grouping could change
            // the last bit.
            const Quad updated = Add(axes[a], Mul(Mul(impulse, Load(row.first[a])), Load(row.second[a])));
            StoreLow(to1[a], updated);
            StoreHigh(to2[a], updated);
        }
    } else {
        // One body at both ends: the second change adds to the first, as in Bullet.
        for (int a = 0; a < 3; ++a) {
            const Quad change = Mul(Mul(impulse, Load(row.first[a])), Load(row.second[a]));
            StoreLow(to1[a], Add(axes[a], change));
            StoreLow(to2[a], Add(LoadPairs(to2[a], to2[a]), HighToLow(change)));
        }
    }
    return delta;
}

// How far a row is from solved (squared); only its being zero everywhere ends the
// iterations early.
btScalar Residual(float delta, const Row& row) {
    // Dividing out the inverse turns the impulse back into a velocity error: a delta of 0.5 with a
    // jacobianInverse of 0.25 has a scale of 4, so the residual is 2 and its square 4.
    const auto residual = static_cast<btScalar>(delta * row.residualScale);
    return residual * residual;
}

// Bullet's running maximum of the residuals. Squares are never negative, so the order
// they come in changes nothing, unless one is not a number: then the order decides, and
// the pass folds them again in Bullet's order.
struct Largest {
    btScalar value = 0.0f;
    btScalar total = 0.0f;  // not a number once any residual is not one
    void Add(btScalar residual) {
        // btMax keeps the left value only if it is greater, so a residual that is not a number
        // replaces the maximum, and the next one replaces it in turn. That is why the order
        // matters then.
        value = btMax(value, residual);
        total += residual;
    }
    // Only a value that is not a number differs from itself. Infinite squares do not trigger this,
    // since no negative term can cancel them.
    bool Unordered() const { return total != total; }
    void Refold(const std::vector<btScalar>& residuals) {
        // Rows that were not solved hold -1 and are skipped. The negated test lets a value that is
        // not a number through, which residual >= 0 would drop.
        for (const btScalar residual : residuals)
            if (!(residual < 0.0f)) value = btMax(value, residual);
    }
};

}  // namespace

bool ConstraintSolver::Covers(btTypedConstraint** constraints, int numConstraints,
                              const btContactSolverInfo& info) const {
    // The waves are laid out once for a fixed row order, with all contacts before all frictions; a
    // shuffled or interleaved order does not fit that.
    if (info.m_solverMode & (SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS))
        return false;
    // There is no pass here for rolling friction rows, so a group that has them goes to Bullet.
    if (info.m_numIterations < 1 || m_tmpSolverContactRollingFrictionConstraintPool.size() > 0) return false;
    // The cone twist is the one joint that also solves itself, once per iteration.
    for (int i = 0; i < numConstraints; ++i)
        if (constraints[i]->isEnabled() && constraints[i]->getConstraintType() == CONETWIST_CONSTRAINT_TYPE)
            return false;
    return true;
}

void ConstraintSolver::GatherBodies() {
    const int count = m_tmpSolverBodyPool.size();
    // The extra entry at the end is the sink that takes the changes of fixed bodies. Sizing
    // happens before Gather, which stores pointers into this array.
    _velocities.resize(static_cast<size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        const btSolverBody& from = m_tmpSolverBodyPool[i];
        Body& to = _velocities[static_cast<size_t>(i)];
        for (int a = 0; a < 3; ++a) {
            to.velocity[a][0] = from.m_deltaLinearVelocity.m_floats[a];
            to.velocity[a][1] = from.m_deltaAngularVelocity.m_floats[a];
            to.push[a][0] = from.m_pushVelocity.m_floats[a];
            to.push[a][1] = from.m_turnVelocity.m_floats[a];
        }
    }
    _velocities.back() = Body{};
}

void ConstraintSolver::ScatterBodies() {
    // Counts by Bullet's pool, which leaves out the sink at the end of _velocities.
    for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i) {
        const Body& from = _velocities[static_cast<size_t>(i)];
        btSolverBody& to = m_tmpSolverBodyPool[i];
        for (int a = 0; a < 3; ++a) {
            to.m_deltaLinearVelocity.m_floats[a] = from.velocity[a][0];
            to.m_deltaAngularVelocity.m_floats[a] = from.velocity[a][1];
            to.m_pushVelocity.m_floats[a] = from.push[a][0];
            to.m_turnVelocity.m_floats[a] = from.push[a][1];
        }
    }
}

void ConstraintSolver::Gather(Pass& pass, const btConstraintArray& pool) {
    const int count = pool.size();
    // Each row's wave comes after the waves of the rows before it on either moving body.
    _lastWave.assign(_velocities.size(), -1);
    _waves.resize(static_cast<size_t>(count));
    int waveCount = 0;
    for (int i = 0; i < count; ++i) {
        const btSolverConstraint& row = pool[i];
        // A solver body without an original body is fixed. Its velocity is not changed by the
        // rows, so rows that share only such a body need no order between them.
        const bool moves1 = m_tmpSolverBodyPool[row.m_solverBodyIdA].m_originalBody != nullptr;
        const bool moves2 = m_tmpSolverBodyPool[row.m_solverBodyIdB].m_originalBody != nullptr;
        int& last1 = _lastWave[static_cast<size_t>(row.m_solverBodyIdA)];
        int& last2 = _lastWave[static_cast<size_t>(row.m_solverBodyIdB)];
        // For rows on bodies A-B, B-C and D-E, all moving, the waves are 0, 1 and 0: the second
        // row must see what the first did to B, while the third touches neither. A row between two
        // fixed bodies gets wave 0.
        const int wave = 1 + btMax(moves1 ? last1 : -1, moves2 ? last2 : -1);
        if (moves1) last1 = wave;
        if (moves2) last2 = wave;
        _waves[static_cast<size_t>(i)] = wave;
        waveCount = btMax(waveCount, wave + 1);
    }
    // Wave by wave, each in Bullet's order.
    _waveStarts.assign(static_cast<size_t>(waveCount) + 1, 0);
    // Counts each wave's rows one slot further on, so that the running sum below turns counts into
    // starts. Waves 0, 1, 0 count as (0, 2, 1) and sum to (0, 2, 3).
    for (const int wave : _waves)
        ++_waveStarts[static_cast<size_t>(wave) + 1];
    for (size_t w = 1; w < _waveStarts.size(); ++w)
        _waveStarts[w] += _waveStarts[w - 1];
    pass.place.resize(static_cast<size_t>(count));
    // Each row takes its wave's next slot, which moves the start on; rows of one wave keep their
    // pool order. In the example the rows go to places 0, 2 and 1. Afterwards _waveStarts no
    // longer holds the starts.
    for (int i = 0; i < count; ++i)
        pass.place[static_cast<size_t>(i)] =
            _waveStarts[static_cast<size_t>(_waves[static_cast<size_t>(i)])]++;

    pass.rows.resize(static_cast<size_t>(count));
    // Residuals are kept by pool index, not by place, so that Refold can go through them in
    // Bullet's order. -1 means not solved.
    pass.residuals.assign(static_cast<size_t>(count), -1.0f);
    Body* const sink = &_velocities.back();
    for (int i = 0; i < count; ++i) {
        const btSolverConstraint& from = pool[i];
        Row& row = pass.rows[static_cast<size_t>(pass.place[static_cast<size_t>(i)])];
        const btSolverBody& body1 = m_tmpSolverBodyPool[from.m_solverBodyIdA];
        const btSolverBody& body2 = m_tmpSolverBodyPool[from.m_solverBodyIdB];
        const Quad normal1 = LoadVector(from.m_contactNormal1);
        const Quad normal2 = LoadVector(from.m_contactNormal2);
        Columns(row.direction, normal1, LoadVector(from.m_relpos1CrossNormal), normal2,
                LoadVector(from.m_relpos2CrossNormal));
        // Bullet's linear update is (normal * inverse mass * impulse) * factor, its angular one
        // angular component * (impulse * factor); both are impulse * first * second here.
        // The fixed body's lanes go to the sink, whatever they hold.
        Columns(row.first, Mul(normal1, LoadVector(body1.m_invMass)), LoadVector(body1.m_angularFactor),
                Mul(normal2, LoadVector(body2.m_invMass)), LoadVector(body2.m_angularFactor));
        Columns(row.second, LoadVector(body1.m_linearFactor), LoadVector(from.m_angularComponentA),
                LoadVector(body2.m_linearFactor), LoadVector(from.m_angularComponentB));
        row.rhs = from.m_rhs;
        row.cfm = from.m_cfm;
        row.jacobianInverse = from.m_jacDiagABInv;
        row.lower = from.m_lowerLimit;
        row.upper = from.m_upperLimit;
        row.applied = from.m_appliedImpulse;
        row.rhsPenetration = from.m_rhsPenetration;
        row.appliedPush = from.m_appliedPushImpulse;
        row.friction = from.m_friction;
        // For a friction row this is its contact's index in Bullet's pool; the caller turns it
        // into a place once all passes are gathered.
        row.contact = from.m_frictionIndex;
        row.iterations = from.m_overrideNumSolverIterations;
        row.index = i;
        row.residualScale = 1. / from.m_jacDiagABInv;
        row.read1 = &_velocities[static_cast<size_t>(from.m_solverBodyIdA)];
        row.read2 = &_velocities[static_cast<size_t>(from.m_solverBodyIdB)];
        row.write1 = body1.m_originalBody != nullptr ? row.read1 : sink;
        row.write2 = body2.m_originalBody != nullptr ? row.read2 : sink;
    }
}

void ConstraintSolver::Scatter(const Pass& pass, btConstraintArray& pool) {
    for (const Row& row : pass.rows) {
        // The stored index undoes the wave order. The bounds go back too, because SolveIteration
        // changes those of friction rows.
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
        for (Row& row : _contacts.rows) {
            float delta = 0.0f;
            // A row with no overlap to undo is not solved, but it still counts with a residual of
            // 0.
            if (row.rhsPenetration != 0.0f) {
                ++gNumSplitImpulseRecoveries;
                delta = Resolve<true, false>(row);
            }
            const btScalar residual = Residual(delta, row);
            _contacts.residuals[static_cast<size_t>(row.index)] = residual;
            largest.Add(residual);
        }
        if (largest.Unordered()) {
            largest = Largest{};
            largest.Refold(_contacts.residuals);
        }
        if (largest.value <= info.m_leastSquaresResidualThreshold || iteration >= info.m_numIterations - 1)
            break;
    }
}

btScalar ConstraintSolver::SolveIteration(int iteration, const btContactSolverInfo& info) {
    Largest largest;
    for (Row& row : _joints.rows) {
        btScalar& residual = _joints.residuals[static_cast<size_t>(row.index)];
        // A joint row can have its own iteration count, below or above that of the contacts.
        if (iteration < row.iterations) {
            residual = Residual(Resolve<false, true>(row), row);
            largest.Add(residual);
        } else {
            // Overwrites the value of an earlier iteration, which Refold would otherwise take for
            // a current one.
            residual = -1.0f;
        }
    }
    // With 10 iterations in info and a joint that asks for 20, iterations 10 to 19 solve joints
    // alone.
    const bool withContacts = iteration < info.m_numIterations;
    if (withContacts) {
        for (Row& row : _contacts.rows) {
            btScalar& residual = _contacts.residuals[static_cast<size_t>(row.index)];
            residual = Residual(Resolve<false, false>(row), row);
            largest.Add(residual);
        }
        for (Row& row : _frictions.rows) {
            btScalar& residual = _frictions.residuals[static_cast<size_t>(row.index)];
            // The contacts were solved just above, so this is the impulse of the current
            // iteration. With friction 0.5 and a total of 4 the bounds are -2 and 2; without a
            // pushing contact the row keeps the impulse and bounds it has.
            const float total = _contacts.rows[static_cast<size_t>(row.contact)].applied;
            if (total > 0.0f) {
                row.lower = -(row.friction * total);
                row.upper = row.friction * total;
                residual = Residual(Resolve<false, true>(row), row);
                largest.Add(residual);
            } else {
                residual = -1.0f;
            }
        }
    }
    if (largest.Unordered()) {
        largest = Largest{};
        largest.Refold(_joints.residuals);
        // Past the contacts' last iteration their residuals are old ones and must stay out of the
        // maximum.
        if (withContacts) {
            largest.Refold(_contacts.residuals);
            largest.Refold(_frictions.residuals);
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
        // Asking for a solver body can add one to the pool, so this has to come before
        // GatherBodies takes its size.
        if (!constraints[i]->isEnabled()) continue;
        getOrInitSolverBody(constraints[i]->getRigidBodyA(), info.m_timeStep);
        getOrInitSolverBody(constraints[i]->getRigidBodyB(), info.m_timeStep);
    }
    GatherBodies();
    Gather(_joints, m_tmpSolverNonContactConstraintPool);
    Gather(_contacts, m_tmpSolverContactConstraintPool);
    Gather(_frictions, m_tmpSolverContactFrictionConstraintPool);
    // Contact rows have moved to their places by wave: a friction row whose contact was 1 in the
    // pool may now need row 2.
    for (Row& row : _frictions.rows)
        row.contact = _contacts.place[static_cast<size_t>(row.contact)];

    // Overlap is solved to its end first. It changes only push velocities and push impulses, so
    // the iterations below start from untouched velocities.
    if (info.m_splitImpulse) SolvePenetrations(info);
    // Runs long enough for the joint that asks for the most iterations; SolveIteration leaves out
    // the rows that are done.
    const int maxIterations = btMax(m_maxOverrideNumSolverIterations, info.m_numIterations);
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        m_leastSquaresResidual = SolveIteration(iteration, info);
        if (m_leastSquaresResidual <= info.m_leastSquaresResidualThreshold ||
            iteration >= maxIterations - 1) {
            // Filled in once, at the iteration that ends the loop; the island id is -2 when there
            // are no bodies.
            m_analyticsData.m_numSolverCalls++;
            m_analyticsData.m_numIterationsUsed = iteration + 1;
            m_analyticsData.m_islandId = numBodies > 0 ? bodies[0]->getCompanionId() : -2;
            m_analyticsData.m_numBodies = numBodies;
            m_analyticsData.m_numContactManifolds = numManifolds;
            m_analyticsData.m_remainingLeastSquaresResidual = m_leastSquaresResidual;
            break;
        }
    }

    // Bullet's finishing step reads impulses and velocity changes from its own pools, so without
    // these copies the solve would have no effect.
    Scatter(_joints, m_tmpSolverNonContactConstraintPool);
    Scatter(_contacts, m_tmpSolverContactConstraintPool);
    Scatter(_frictions, m_tmpSolverContactFrictionConstraintPool);
    ScatterBodies();
    return 0.0f;
}

}  // namespace engine::physics_detail
