// The world's solver against Bullet's own: a small world of hinged blocks (one hinge at its
// limit, a spring joint, a block landing on the floor and one sliding over a moving
// kinematic block) stepped twice, once with each, must agree to the last bit on every pose
// and velocity after every step.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/ConstraintSolver.h"

namespace {

// Runs the same scene through two solvers in step and compares the raw floats, so a difference in
// the order of arithmetic is enough to fail. Each Settings value becomes one test, which builds
// two SmallWorlds that differ in nothing but the solver handed in. The constructor lays out the
// scene, Step moves the kinematic block and advances the world once, and State flattens all bodies
// for the comparison. Bodies must be added in the same order on both sides, because State lists
// them in that order.
struct Settings {
    const char* name;
    int solverMode;
    int iterations;
    bool splitImpulse;
    int hingeIterations = -1;  // the limited hinge's own iteration count, if it has one
};

class SmallWorld {
public:
    // The world is given the solver's raw pointer, which works because the solver member is
    // declared, and so set, before the world.
    SmallWorld(std::unique_ptr<btConstraintSolver> solverIn, const Settings& settings)
        : solver(std::move(solverIn)), world(&dispatcher, &broadphase, solver.get(), &config) {
        world.setGravity(btVector3(0, -9.81f, 0));
        btContactSolverInfo& info = world.getSolverInfo();
        info.m_solverMode = settings.solverMode;
        info.m_numIterations = settings.iterations;
        info.m_splitImpulse = settings.splitImpulse;

        // Mass 0 makes a static body. The floor's half height is 1, so its top lies at y = 0.
        Add(0.0f, btVector3(0, -1, 0), floorShape);  // the floor
        kinematic = Add(0.0f, btVector3(3, 0.5f, 0), blockShape);
        // Without this flag a body of mass 0 counts as static, and moving it would not carry the
        // block on top along.
        kinematic->setCollisionFlags(kinematic->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        kinematic->setActivationState(DISABLE_DEACTIVATION);
        // A chain of four blocks hanging from a hinge on the world, falling onto the floor.
        btRigidBody* previous = nullptr;
        // The masses run 1, 1.5, 2 and 2.5, and the blocks sit 1.1 apart. Pivots at 0.55 to either
        // side therefore meet exactly: -1 + 0.55 and 0.1 - 0.55 are both -0.45.
        for (int i = 0; i < 4; ++i) {
            btRigidBody* block =
                Add(1.0f + 0.5f * static_cast<float>(i), btVector3(-1.0f + 1.1f * i, 2.0f, 0), blockShape);
            // The spin about z grows along the chain, so neighbours turn against each other and
            // the hinges have work to do from the first step.
            block->setAngularVelocity(btVector3(0.3f, -0.2f, 1.0f * static_cast<float>(i)));
            if (previous == nullptr) {
                auto hinge =
                    std::make_unique<btHingeConstraint>(*block, btVector3(-0.55f, 0, 0), btVector3(0, 0, 1));
                // Passing true turns off collisions between the linked bodies, so contacts do not
                // fight the joint.
                world.addConstraint(hinge.get(), true);
                joints.push_back(std::move(hinge));
            } else {
                auto hinge = std::make_unique<btHingeConstraint>(*previous, *block, btVector3(0.55f, 0, 0),
                                                                 btVector3(-0.55f, 0, 0), btVector3(0, 0, 1),
                                                                 btVector3(0, 0, 1));
                if (i == 2) {
                    hinge->setLimit(-0.1f, 0.1f);
                    // With -1 Bullet uses the solver's own count, so this changes something only
                    // for the setting that gives a number.
                    hinge->setOverrideNumSolverIterations(settings.hingeIterations);
                }
                world.addConstraint(hinge.get(), true);
                joints.push_back(std::move(hinge));
            }
            previous = block;
        }
        // A block on a spring to the last one, and a block sliding on the kinematic one.
        btRigidBody* sprung = Add(0.7f, btVector3(3.4f, 2.5f, 0.2f), blockShape);
        btTransform frameA = btTransform::getIdentity();
        frameA.setOrigin(btVector3(0.6f, 0.3f, 0));
        btTransform frameB = btTransform::getIdentity();
        frameB.setOrigin(btVector3(-0.4f, 0, 0));
        auto spring = std::make_unique<btGeneric6DofSpring2Constraint>(*previous, *sprung, frameA, frameB);
        // Index 1 is the linear y axis; indices 3 to 5 would be the rotations.
        spring->enableSpring(1, true);
        spring->setStiffness(1, 40.0f);
        spring->setDamping(1, 0.5f);
        world.addConstraint(spring.get(), true);
        joints.push_back(std::move(spring));
        // Its underside starts at 1.2 and the kinematic block's top is at 0.75, so it drops before
        // it slides.
        btRigidBody* slider = Add(2.0f, btVector3(3.1f, 1.45f, 0), blockShape);
        slider->setLinearVelocity(btVector3(-1.0f, 0, 0.5f));
    }

    // The joints and bodies are declared after the world and are destroyed before it, so the world
    // must give up its pointers here. Joints go first because they refer to the bodies.
    ~SmallWorld() {
        for (auto& joint : joints)
            world.removeConstraint(joint.get());
        for (auto& body : bodies)
            world.removeRigidBody(body.get());
    }

    void Step(int step) {
        btTransform pose = kinematic->getWorldTransform();
        // Worked out from the step number instead of added up, so both worlds get the same
        // position: 0.02 a step at 60 steps a second is 1.2 units per second.
        pose.setOrigin(btVector3(3.0f - 0.02f * static_cast<float>(step), 0.5f, 0));
        // Bullet reads a kinematic body's pose from its motion state during the step, so setting
        // the body alone would be undone.
        kinematic->getMotionState()->setWorldTransform(pose);
        kinematic->setWorldTransform(pose);
        // With 0 substeps Bullet advances exactly once by the given time, without splitting or
        // interpolating it.
        world.stepSimulation(1.0f / 60.0f, 0);
    }

    int Contacts() {
        int contacts = 0;
        // Points are counted, not manifolds, because a manifold can exist for two near bodies that
        // do not touch.
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
            contacts += dispatcher.getInternalManifoldPointer()[i]->getNumContacts();
        return contacts;
    }

    // Every body's pose and velocities, as the floats they are.
    std::vector<float> State() const {
        // Copied out number by number to leave out the unused fourth component of Bullet's
        // vectors, which could differ without meaning anything. Eight bodies of 18 floats make
        // 144.
        std::vector<float> state;
        for (const auto& body : bodies) {
            const btTransform& pose = body->getWorldTransform();
            for (int row = 0; row < 3; ++row)
                for (int i = 0; i < 3; ++i)
                    state.push_back(pose.getBasis()[row][i]);
            for (const btVector3* v :
                 {&pose.getOrigin(), &body->getLinearVelocity(), &body->getAngularVelocity()})
                for (int i = 0; i < 3; ++i)
                    state.push_back((*v)[i]);
        }
        return state;
    }

private:
    btRigidBody* Add(float mass, const btVector3& at, btCollisionShape& shape) {
        btVector3 inertia(0, 0, 0);
        // At mass 0 the inertia stays zero, as Bullet expects of a body that does not respond to
        // forces.
        if (mass > 0.0f) shape.calculateLocalInertia(mass, inertia);
        // Held by pointer so that the body's link to its motion state stays valid as the vector
        // grows.
        states.push_back(
            std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
        bodies.push_back(std::make_unique<btRigidBody>(mass, states.back().get(), &shape, inertia));
        // A sleeping body would drop out of the solver and leave less to compare.
        bodies.back()->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    }

    // The order of these members matters: the world keeps pointers to the dispatcher, broad phase,
    // solver and configuration, so they are made before it and outlive it. Motion states likewise
    // outlive the bodies that use them.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    std::unique_ptr<btConstraintSolver> solver;
    btDiscreteDynamicsWorld world;
    btBoxShape floorShape{btVector3(20, 1, 20)};
    btBoxShape blockShape{btVector3(0.5f, 0.25f, 0.5f)};
    std::vector<std::unique_ptr<btDefaultMotionState>> states;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
    btRigidBody* kinematic = nullptr;
};

class ConstraintSolverTest : public testing::TestWithParam<Settings> {};

TEST_P(ConstraintSolverTest, EveryStepEndsAsWithBulletsOwnSolver) {
    SmallWorld bullet(std::make_unique<btSequentialImpulseConstraintSolver>(), GetParam());
    SmallWorld ours(std::make_unique<engine::physics_detail::ConstraintSolver>(), GetParam());
    int touchingSteps = 0;
    for (int step = 0; step < 240; ++step) {
        bullet.Step(step);
        ours.Step(step);
        const std::vector<float> expected = bullet.State();
        const std::vector<float> actual = ours.State();
        // Compares bits, not values, so even 0 and -0 count as different. It stops at once because
        // each step builds on the last, and one difference would spread.
        ASSERT_EQ(std::memcmp(expected.data(), actual.data(), expected.size() * sizeof(float)), 0)
            << "the worlds part at step " << step;
        // Counting one world is enough, as the two have just been found equal.
        touchingSteps += bullet.Contacts() > 0 ? 1 : 0;
    }
    EXPECT_GT(touchingSteps, 100);  // the world is not just joints
}

// The last argument names each test after its setting, so the names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Settings, ConstraintSolverTest,
    testing::Values(Settings{"GameSettings", SOLVER_USE_WARMSTARTING | SOLVER_SIMD, 10, true},
                    Settings{"OneIterationNoSplitImpulse", SOLVER_USE_WARMSTARTING | SOLVER_SIMD, 1, false},
                    // Iterations past the contacts' own, for that hinge alone.
                    Settings{"OneHingeSolvedLonger", SOLVER_USE_WARMSTARTING | SOLVER_SIMD, 10, true, 25},
                    Settings{"TwoFrictionDirections",
                             SOLVER_USE_WARMSTARTING | SOLVER_USE_2_FRICTION_DIRECTIONS, 10, true},
                    // Set-ups the solver leaves to Bullet's own loop.
                    Settings{"InterleavedFriction",
                             SOLVER_USE_WARMSTARTING | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS, 10,
                             true},
                    Settings{"RandomOrder", SOLVER_USE_WARMSTARTING | SOLVER_RANDMIZE_ORDER, 10, true}),
    [](const testing::TestParamInfo<Settings>& param) { return std::string(param.param.name); });

}  // namespace
