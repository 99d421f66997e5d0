// The solver's set-up of joint rows: Bullet's own steps, calls and arithmetic in Bullet's
// order, so the rows come out the same to the bit. What differs is bookkeeping: a row is
// cleared with a few wide stores rather than a string instruction that costs more to
// start than the clearing itself.
#include <cstring>

#include "engine/physics/ConstraintSolver.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::physics_detail {

namespace {

// Zeroes the whole row whatever it held before. The pool is resized without initialising, so
// without this any entry a joint leaves unwritten in getInfo2 would keep an old value.
void Clear(btSolverConstraint& row) {
#if defined(__SSE2__)
    // The loop below writes 16 bytes at a time, so a size that is no multiple of 16 would make its
    // last store run past the row.
    static_assert(sizeof(btSolverConstraint) % 16 == 0);
    auto* bytes = reinterpret_cast<char*>(&row);
    for (size_t at = 0; at < sizeof(btSolverConstraint); at += 16)
        _mm_storeu_ps(reinterpret_cast<float*>(bytes + at), _mm_setzero_ps());
#else
    std::memset(static_cast<void*>(&row), 0, sizeof(btSolverConstraint));
#endif
}

// matrix * vector: each row's dot product x, then y, then z, as Bullet's.
btVector3 Turn(const btMatrix3x3& matrix, const btVector3& v) {
#if defined(__SSE2__)
    const __m128 vector = _mm_loadu_ps(v.m_floats);
    // The products of each matrix row, turned so that lane i holds row i's x, y or z.
    __m128 x = _mm_mul_ps(_mm_loadu_ps(matrix[0].m_floats), vector);
    __m128 y = _mm_mul_ps(_mm_loadu_ps(matrix[1].m_floats), vector);
    __m128 z = _mm_mul_ps(_mm_loadu_ps(matrix[2].m_floats), vector);
    __m128 unused = _mm_setzero_ps();
    // Before this, x holds row 0's products (m00·vx, m01·vy, m02·vz); after it, (m00·vx, m10·vx,
    // m20·vx, 0). The vectors' padding lanes end up in `unused`, so what they hold never reaches a
    // sum.
    _MM_TRANSPOSE4_PS(x, y, z, unused);
    alignas(16) float dots[4];
    _mm_store_ps(dots, _mm_add_ps(_mm_add_ps(x, y), z));
    return btVector3(dots[0], dots[1], dots[2]);
#else
    return matrix * v;
#endif
}

}  // namespace

// Sizes first, then fills: the first pass over the sizes fixes the pool's length, because
// ConvertJoint gets a raw pointer into it and the pool must not move afterwards. With row counts
// 3, 0 and 6, the pool gets 9 rows and the joints that have rows start at 0 and 3.
void ConstraintSolver::convertJoints(btTypedConstraint** constraints, int numConstraints,
                                     const btContactSolverInfo& info) {
    for (int i = 0; i < numConstraints; ++i) {
        constraints[i]->buildJacobian();
        // Disabled joints are reset as well, so none keeps the impulse of an earlier step.
        constraints[i]->internalSetAppliedImpulse(0.0f);
    }
    int totalRows = 0;
    m_tmpConstraintSizesPool.resizeNoInitialize(numConstraints);
    for (int i = 0; i < numConstraints; ++i) {
        btTypedConstraint::btConstraintInfo1& size = m_tmpConstraintSizesPool[i];
        if (btJointFeedback* feedback = constraints[i]->getJointFeedback()) {
            feedback->m_appliedForceBodyA.setZero();
            feedback->m_appliedTorqueBodyA.setZero();
            feedback->m_appliedForceBodyB.setZero();
            feedback->m_appliedTorqueBodyB.setZero();
        }
        if (constraints[i]->isEnabled()) {
            constraints[i]->getInfo1(&size);
        } else {
            // The size slots are not initialised by the resize, so a disabled joint must write its
            // zero or the total would include garbage.
            size.m_numConstraintRows = 0;
            size.nub = 0;
        }
        totalRows += size.m_numConstraintRows;
    }
    m_tmpSolverNonContactConstraintPool.resizeNoInitialize(totalRows);

    int firstRow = 0;
    for (int i = 0; i < numConstraints; ++i) {
        const int rowCount = m_tmpConstraintSizesPool[i].m_numConstraintRows;
        // Skipping here also keeps a rowless joint at the end from indexing one past the pool.
        if (rowCount == 0) continue;
        btTypedConstraint& joint = *constraints[i];
        const int bodyA = getOrInitSolverBody(joint.getRigidBodyA(), info.m_timeStep);
        const int bodyB = getOrInitSolverBody(joint.getRigidBodyB(), info.m_timeStep);
        ConvertJoint(&m_tmpSolverNonContactConstraintPool[firstRow], joint, rowCount, bodyA, bodyB, info);
        firstRow += rowCount;
    }
}

// Works in three stages: defaults go into the rows, the joint's getInfo2 writes over them through
// pointers, and the last loop derives responses, effective mass and right-hand side from the
// result. `rows` must point at `rowCount` consecutive rows, at least one.
void ConstraintSolver::ConvertJoint(btSolverConstraint* rows, btTypedConstraint& joint, int rowCount,
                                    int bodyA, int bodyB, const btContactSolverInfo& info) {
    const btRigidBody& rigidA = joint.getRigidBodyA();
    const btRigidBody& rigidB = joint.getRigidBodyB();
    const btSolverBody& solverA = m_tmpSolverBodyPool[bodyA];
    const btSolverBody& solverB = m_tmpSolverBodyPool[bodyB];

    // An override of zero or less means the world's count: with 10 in the world, an override of 30
    // gives 30 and one of 0 gives 10.
    const int iterations = joint.getOverrideNumSolverIterations() > 0 ? joint.getOverrideNumSolverIterations()
                                                                      : info.m_numIterations;
    if (iterations > m_maxOverrideNumSolverIterations) m_maxOverrideNumSolverIterations = iterations;
    for (int j = 0; j < rowCount; ++j) {
        btSolverConstraint& row = rows[j];
        Clear(row);
        row.m_lowerLimit = -SIMD_INFINITY;
        row.m_upperLimit = SIMD_INFINITY;
        row.m_appliedImpulse = 0.0f;
        row.m_appliedPushImpulse = 0.0f;
        row.m_solverBodyIdA = bodyA;
        row.m_solverBodyIdB = bodyB;
        row.m_overrideNumSolverIterations = iterations;
    }

    btTypedConstraint::btConstraintInfo2 info2;
    info2.fps = 1.f / info.m_timeStep;
    info2.erp = info.m_erp;
    info2.m_J1linearAxis = rows->m_contactNormal1;
    info2.m_J1angularAxis = rows->m_relpos1CrossNormal;
    info2.m_J2linearAxis = rows->m_contactNormal2;
    info2.m_J2angularAxis = rows->m_relpos2CrossNormal;
    // Counted in floats, not bytes: the pointers aim at the first row, and the joint reaches row j
    // by adding j * rowskip.
    info2.rowskip = sizeof(btSolverConstraint) / sizeof(btScalar);
    info2.m_constraintError = &rows->m_rhs;
    // Must come before getInfo2, which may write over it. The later rows start from the zero that
    // Clear left.
    rows->m_cfm = info.m_globalCfm;
    info2.m_damping = info.m_damping;
    info2.cfm = &rows->m_cfm;
    info2.m_lowerLimit = &rows->m_lowerLimit;
    info2.m_upperLimit = &rows->m_upperLimit;
    info2.m_numIterations = info.m_numIterations;
    joint.getInfo2(&info2);

    const btScalar breaking = joint.getBreakingImpulseThreshold();
    const btVector3 zero(0, 0, 0);
    // A solver body with no original body stands for the fixed one, which takes no force.
    const btVector3& forceA = solverA.m_originalBody ? solverA.m_externalForceImpulse : zero;
    const btVector3& torqueA = solverA.m_originalBody ? solverA.m_externalTorqueImpulse : zero;
    const btVector3& forceB = solverB.m_originalBody ? solverB.m_externalForceImpulse : zero;
    const btVector3& torqueB = solverB.m_originalBody ? solverB.m_externalTorqueImpulse : zero;
    for (int j = 0; j < rowCount; ++j) {
        btSolverConstraint& row = rows[j];
        // With a threshold of 50, untouched infinite limits become -50 and 50, while a limit of 20
        // stays 20.
        if (row.m_upperLimit >= breaking) row.m_upperLimit = breaking;
        if (row.m_lowerLimit <= -breaking) row.m_lowerLimit = -breaking;
        row.m_originalContactPoint = &joint;
        // Bullet works out the inverse inertia times the turning part twice, the same
        // product each time; once does.
        const btVector3 angularA = Turn(rigidA.getInvInertiaTensorWorld(), row.m_relpos1CrossNormal);
        const btVector3 angularB = Turn(rigidB.getInvInertiaTensorWorld(), row.m_relpos2CrossNormal);
        // The angular factor scales only the response; the effective mass below uses the product
        // without it.
        row.m_angularComponentA = angularA * rigidA.getAngularFactor();
        row.m_angularComponentB = angularB * rigidB.getAngularFactor();

        // The row's effective mass, as Bullet sums it.
        const btVector3 linearA = row.m_contactNormal1 * rigidA.getInvMass();
        const btVector3 linearB = row.m_contactNormal2 * rigidB.getInvMass();
        btScalar sum = linearA.dot(row.m_contactNormal1);
        sum += angularA.dot(row.m_relpos1CrossNormal);
        sum += linearB.dot(row.m_contactNormal2);
        sum += angularB.dot(row.m_relpos2CrossNormal);
        // Two bodies of mass 2 with unit normals and no turning part sum to 0.5 + 0.5 = 1, giving
        // 1; against a fixed body the sum is 0.5, giving 2. When neither body can move the sum is
        // 0, and the row gets 0 instead of a division by zero.
        row.m_jacDiagABInv = btFabs(sum) > SIMD_EPSILON ? btScalar(1.f) / sum : 0.f;

        // What the bodies' velocities (with this step's forces) ask of the row.
        const btScalar velocityA = row.m_contactNormal1.dot(rigidA.getLinearVelocity() + forceA) +
                                   row.m_relpos1CrossNormal.dot(rigidA.getAngularVelocity() + torqueA);
        const btScalar velocityB = row.m_contactNormal2.dot(rigidB.getLinearVelocity() + forceB) +
                                   row.m_relpos2CrossNormal.dot(rigidB.getAngularVelocity() + torqueB);
        // Added, not subtracted, because the second normal carries its own sign: speeds 3 and 1
        // along opposite normals give 3 - 1 = 2.
        const btScalar relativeVelocity = velocityA + velocityB;
        const btScalar restitution = 0.f;
        const btScalar velocityError = restitution - relativeVelocity * info2.m_damping;
        // Until here m_rhs holds the velocity getInfo2 asked for; this turns it into an impulse,
        // so it must be read before the sum overwrites it. With m_rhs 0.5, inverse 1, damping 1
        // and relative velocity 2, the row ends at 0.5 - 2 = -1.5.
        const btScalar penetrationImpulse = row.m_rhs * row.m_jacDiagABInv;
        const btScalar velocityImpulse = velocityError * row.m_jacDiagABInv;
        row.m_rhs = penetrationImpulse + velocityImpulse;
        row.m_appliedImpulse = 0.f;
    }
}

}  // namespace engine::physics_detail
