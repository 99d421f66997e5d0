#pragma once
// The world's constraint solver: Bullet's sequential impulses, with the iterations run
// over a copy of the rows and body velocities laid out for the loop instead of through a
// call per row.
//
// Every row does Bullet's float operations in Bullet's order (the four dot products of a
// row and its four velocity updates go four lanes at a time; a dot product still adds x,
// then y, then z), so each step ends with the same poses and velocities to the last bit.
// Rows that share no moving body do not see each other, so within a pass they run in
// waves: each row keeps its place after the rows before it on its bodies, and the
// processor overlaps rows of unrelated joints instead of waiting on one long chain. A
// set-up this loop does not cover (random row order, interleaved friction, rolling
// friction, a joint with a solve of its own) goes to Bullet's own loop. Joint rows are set
// up as Bullet sets them up (ConstraintSolverSetup.cpp), without its costly clearing of
// each row.

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

namespace engine::physics_detail {

class ConstraintSolver final : public btSequentialImpulseConstraintSolver {
public:
    // A solver body's velocities as the loop reads them: per axis, the linear part and the
    // angular part side by side.
    struct alignas(16) Body {
        float velocity[3][2];  // velocity change so far
        float push[3][2];      // velocity that undoes overlap, and its turn
    };

    // One row as the loop reads it. Per axis, four lanes: the first body's linear and
    // angular parts, then the second body's. An impulse changes lane v of a body by
    // impulse * first[v] * second[v]: Bullet's (response * impulse) * factor for a linear
    // part and response * (impulse * factor) for an angular one, the same products.
    struct alignas(16) Row {
        float direction[3][4];  // normal, relative position × normal, on each body
        float first[3][4];      // linear response (normal × inverse mass), angular factor
        float second[3][4];     // linear factor, angular response (inverse inertia × turning part)
        float rhs = 0.0f;
        float cfm = 0.0f;
        float jacobianInverse = 0.0f;
        float lower = 0.0f;
        float upper = 0.0f;
        float applied = 0.0f;
        float rhsPenetration = 0.0f;
        float appliedPush = 0.0f;
        float friction = 0.0f;
        int contact = 0;             // friction rows: the contact row whose impulse bounds them
        int iterations = 0;          // joint rows: how many iterations solve them
        int index = 0;               // its place in Bullet's pool
        double residualScale = 0.0;  // 1 / jacobianInverse, in double as Bullet works it out
        Body* read1 = nullptr;
        Body* read2 = nullptr;
        Body* write1 = nullptr;  // `read1`, or a sink for the fixed body, which Bullet leaves alone
        Body* write2 = nullptr;
    };

protected:
    void convertJoints(btTypedConstraint** constraints, int numConstraints,
                       const btContactSolverInfo& info) override;
    btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                               btPersistentManifold** manifolds, int numManifolds,
                                               btTypedConstraint** constraints, int numConstraints,
                                               const btContactSolverInfo& info,
                                               btIDebugDraw* debugDrawer) override;

private:
    void ConvertJoint(btSolverConstraint* rows, btTypedConstraint& joint, int rowCount, int bodyA, int bodyB,
                      const btContactSolverInfo& info);

    // The rows of one pool in the order they run.
    struct Pass {
        std::vector<Row> rows;
        std::vector<int> place;           // by place in Bullet's pool: where the row runs
        std::vector<btScalar> residuals;  // by place in Bullet's pool; negative: not solved this time
    };

    bool Covers(btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info) const;
    void GatherBodies();
    void ScatterBodies();
    void Gather(Pass& pass, const btConstraintArray& pool);
    static void Scatter(const Pass& pass, btConstraintArray& pool);
    void SolvePenetrations(const btContactSolverInfo& info);
    btScalar SolveIteration(int iteration, const btContactSolverInfo& info);

    std::vector<Body> _velocities;  // Bullet's solver bodies in order, then the sink
    std::vector<int> _lastWave;     // per body, while the rows are put in waves
    std::vector<int> _waves;
    std::vector<int> _waveStarts;
    Pass _joints;
    Pass _contacts;
    Pass _frictions;
};

}  // namespace engine::physics_detail
