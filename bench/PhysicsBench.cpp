// One fixed step of a boss-fight-like scene: 45 sphere bodies (two choppers of blocks, each
// with a cockpit on a spring to its carrier), 150 hinge joints, 2 spring joints and 60 small
// fast bullets. Measured through our engine's physics and through a plain Bullet world
// holding the same bodies and constraints; ours should stay within 1.3 x plain Bullet.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"

namespace {

using namespace engine;

constexpr float STEP = 0.02f;
constexpr int CHIP_LAYER = 13;
constexpr int COCKPIT_LAYER = 14;
constexpr int BULLET_LAYER = 16;
constexpr int HINGES = 150;
constexpr int BULLETS = 60;
constexpr float BULLET_SPEED = 40.0f;
constexpr int SOLVER_ITERATIONS = 12;  // as the game's physics setting has it, in both worlds
constexpr float ARENA = 7.0f;          // bullets leaving |x| > ARENA come back to the middle

// The scene, described once and built into both worlds.
struct Part {
    Vector3 position;
    int carrier;  // index of the carrier body, or -1 for a carrier itself
    bool cockpit;
};
struct Bullet {
    Vector3 position;
    float direction;  // +1 or -1 along x
};
struct Layout {
    std::vector<Part> parts;                  // carriers have no collider
    std::vector<std::pair<int, int>> hinges;  // from, to (indices into parts)
    std::vector<std::pair<int, int>> springs;
    std::vector<Bullet> bullets;
};

Layout MakeLayout() {
    Layout layout;
    // Two choppers: carrier + cockpit + 20 or 21 blocks, 0.9 apart.
    for (const auto& [centre, blocks] : {std::pair{-4.0f, 21}, std::pair{4.0f, 20}}) {
        const int carrier = static_cast<int>(layout.parts.size());
        layout.parts.push_back({{centre, 1.0f, 0}, -1, false});
        const int cockpit = static_cast<int>(layout.parts.size());
        layout.parts.push_back({{centre, 0.8f, 0}, carrier, true});
        layout.springs.emplace_back(cockpit, carrier);
        const int first = static_cast<int>(layout.parts.size());
        for (int i = 0; i < blocks; ++i) {
            const float column = static_cast<float>(i % 5) - 2.0f;
            const float row = static_cast<float>(i / 5);
            const float stagger = (i / 5) % 2 == 1 ? 0.45f : 0.0f;
            layout.parts.push_back({{centre + 0.9f * column + stagger, -0.78f * row, 0}, carrier, false});
        }
        // Every block joins what it touches, from its own side.
        for (int a = first; a < static_cast<int>(layout.parts.size()); ++a) {
            for (int b = cockpit; b < static_cast<int>(layout.parts.size()); ++b) {
                if (a != b && glm::length(layout.parts[a].position - layout.parts[b].position) <= 1.0f)
                    layout.hinges.emplace_back(a, b);
            }
        }
    }
    if (layout.hinges.size() < HINGES) throw std::logic_error("the layout has too few touching blocks");
    layout.hinges.resize(HINGES);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-ARENA, ARENA);
    std::uniform_real_distribution<float> y(-3.2f, 0.6f);
    for (int i = 0; i < BULLETS; ++i)
        layout.bullets.push_back({{x(random), y(random), 0}, i % 2 == 0 ? 1.0f : -1.0f});
    return layout;
}

// --- Ours ------------------------------------------------------------------------------

struct OurScene {
    std::unique_ptr<Engine> engine;
    std::vector<Rigidbody*> bullets;
    std::vector<float> directions;
};

OurScene BuildOurs(const Layout& layout) {
    OurScene scene;
    EngineOptions options;
    options.contentPath = CHOPPER_SOURCE_CONTENT_DIR;
    scene.engine = CreateEngine(options);
    PhysicsWorld::Instance().SetSolverIterations(SOLVER_ITERATIONS);
    std::vector<Rigidbody*> bodies;
    for (const Part& part : layout.parts) {
        GameObject* object = GameObject::Create(part.carrier < 0 ? "Carrier"
                                                : part.cockpit   ? "Cockpit"
                                                                 : "Chip");
        object->GetTransform().SetPosition(part.position);
        if (part.carrier >= 0) {
            object->SetLayer(part.cockpit ? COCKPIT_LAYER : CHIP_LAYER);
            object->AddComponent<SphereCollider>()->SetRadius(0.5f);
        }
        auto* body = object->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        bodies.push_back(body);
    }
    for (const auto& [from, to] : layout.hinges) {
        auto* joint = bodies[static_cast<size_t>(from)]->GetGameObject().AddComponent<HingeJoint>();
        joint->SetConnectedBody(bodies[static_cast<size_t>(to)]);
        joint->SetAxis({0, 0, 1});
        joint->SetUseSpring(true);
        joint->SetSpring({0, 0, 0});
        joint->SetUseLimits(true);
        joint->SetLimits({-90, 90, 0.1f});
        joint->SetEnableCollision(false);
    }
    for (const auto& [from, to] : layout.springs) {
        auto* joint = bodies[static_cast<size_t>(from)]->GetGameObject().AddComponent<SpringJoint>();
        joint->SetConnectedBody(bodies[static_cast<size_t>(to)]);
        joint->SetSpring(1000);
        joint->SetEnableCollision(false);
    }
    for (const Bullet& bullet : layout.bullets) {
        GameObject* object = GameObject::Create("Bullet");
        object->SetLayer(BULLET_LAYER);
        object->GetTransform().SetPosition(bullet.position);
        object->AddComponent<SphereCollider>()->SetRadius(0.15f);
        auto* body = object->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(0.1f);
        body->SetVelocity({bullet.direction * BULLET_SPEED, 0, 0});
        scene.bullets.push_back(body);
        scene.directions.push_back(bullet.direction);
    }
    PhysicsWorld::Instance().Step(STEP);  // builds the joints
    return scene;
}

void RecycleOurBullets(OurScene& scene) {
    for (size_t i = 0; i < scene.bullets.size(); ++i) {
        Transform& transform = scene.bullets[i]->GetTransform();
        if (std::abs(transform.Position().x) < ARENA) continue;
        transform.SetPosition({-scene.directions[i] * 1.0f, transform.Position().y, 0});
        scene.bullets[i]->SetVelocity({scene.directions[i] * BULLET_SPEED, 0, 0});
    }
}

void BM_BossFightStepOurs(benchmark::State& state) {
    const Layout layout = MakeLayout();
    OurScene scene = BuildOurs(layout);
    PhysicsWorld& world = PhysicsWorld::Instance();
    for (auto _ : state) {
        RecycleOurBullets(scene);
        world.Step(STEP);
    }
}
BENCHMARK(BM_BossFightStepOurs)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// --- Plain Bullet -------------------------------------------------------------------------

struct PlainScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btSphereShape chipShape{0.5f};
    btSphereShape bulletShape{0.15f};
    btEmptyShape emptyShape;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;
    std::vector<btRigidBody*> bullets;
    std::vector<float> directions;

    ~PlainScene() {
        for (auto& c : constraints)
            world.removeConstraint(c.get());
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
    }
};

btRigidBody* AddPlainBody(PlainScene& scene, btCollisionShape* shape, float mass, const Vector3& at,
                          int group, int mask) {
    btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);
    if (shape != &scene.emptyShape) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform.setIdentity();
    info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
    info.m_friction = 0.6f;
    auto body = std::make_unique<btRigidBody>(info);
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(btVector3(0, 0, 0));
    body->setDamping(0.0f, 0.0f);
    body->forceActivationState(DISABLE_DEACTIVATION);
    scene.world.addRigidBody(body.get(), group, mask);
    scene.bodies.push_back(std::move(body));
    return scene.bodies.back().get();
}

template <typename Constraint>
Constraint* AddPlainJoint(PlainScene& scene, std::unique_ptr<Constraint> joint) {
    auto* raw = joint.get();
    scene.world.addConstraint(raw, true);
    scene.constraints.push_back(std::move(joint));
    return raw;
}

// The frames where the bodies stand now, as our joints take them.
std::pair<btTransform, btTransform> PlainFrames(const btRigidBody& a, const btRigidBody& b) {
    const btTransform frameA = btTransform::getIdentity();
    return {frameA, b.getWorldTransform().inverse() * a.getWorldTransform() * frameA};
}

void BuildPlain(PlainScene& scene, const Layout& layout) {
    scene.world.setGravity(btVector3(0, -9.81f, 0));
    scene.world.getSolverInfo().m_numIterations = SOLVER_ITERATIONS;
    const int bulletGroup = 1 << BULLET_LAYER;
    const int chipGroup = (1 << CHIP_LAYER) | (1 << COCKPIT_LAYER);
    std::vector<btRigidBody*> bodies;
    for (const Part& part : layout.parts) {
        if (part.carrier < 0) {
            bodies.push_back(AddPlainBody(scene, &scene.emptyShape, 1.0f, part.position, 0, 0));
        } else {
            bodies.push_back(AddPlainBody(scene, &scene.chipShape, 1.0f, part.position, chipGroup, -1));
        }
    }
    for (const auto& [from, to] : layout.hinges) {
        btRigidBody& a = *bodies[static_cast<size_t>(from)];
        btRigidBody& b = *bodies[static_cast<size_t>(to)];
        const auto [frameA, frameB] = PlainFrames(a, b);
        auto* joint = AddPlainJoint(scene, std::make_unique<btHingeConstraint>(a, b, frameA, frameB));
        joint->setLimit(-SIMD_HALF_PI, SIMD_HALF_PI, 1.0f, 1.0f, 0.1f);
        joint->setParam(BT_CONSTRAINT_ERP, 0.4f);
        joint->setParam(BT_CONSTRAINT_CFM, 1e-5f);
        joint->setParam(BT_CONSTRAINT_STOP_ERP, 0.4f);
        joint->setParam(BT_CONSTRAINT_STOP_CFM, 1e-5f);
    }
    for (const auto& [from, to] : layout.springs) {
        btRigidBody& a = *bodies[static_cast<size_t>(from)];
        btRigidBody& b = *bodies[static_cast<size_t>(to)];
        const auto [frameA, frameB] = PlainFrames(a, b);
        auto* joint = AddPlainJoint(
            scene, std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB, RO_XYZ));
        for (int i = 0; i < 6; ++i) {
            joint->setParam(BT_CONSTRAINT_STOP_ERP, 0.4f, i);
            joint->setParam(BT_CONSTRAINT_STOP_CFM, 1e-5f, i);
        }
        joint->setLinearLowerLimit(btVector3(1, 1, 1));
        joint->setLinearUpperLimit(btVector3(-1, -1, -1));
        joint->setAngularLowerLimit(btVector3(1, 1, 1));
        joint->setAngularUpperLimit(btVector3(-1, -1, -1));
        for (int i = 0; i < 3; ++i) {
            joint->enableSpring(i, true);
            joint->setStiffness(i, 1000.0f, false);
            joint->setDamping(i, 0.2f, false);
            joint->setEquilibriumPoint(i, 0.0f);
        }
    }
    for (const Bullet& bullet : layout.bullets) {
        btRigidBody* body =
            AddPlainBody(scene, &scene.bulletShape, 0.1f, bullet.position, bulletGroup, ~bulletGroup);
        body->setLinearVelocity(btVector3(bullet.direction * BULLET_SPEED, 0, 0));
        body->setCcdMotionThreshold(0.075f);
        body->setCcdSweptSphereRadius(0.135f);
        scene.bullets.push_back(body);
        scene.directions.push_back(bullet.direction);
    }
    scene.world.stepSimulation(STEP, 0, STEP);
}

void RecyclePlainBullets(PlainScene& scene) {
    for (size_t i = 0; i < scene.bullets.size(); ++i) {
        btRigidBody& body = *scene.bullets[i];
        btTransform pose = body.getWorldTransform();
        if (std::abs(pose.getOrigin().x()) < ARENA) continue;
        pose.setOrigin(btVector3(-scene.directions[i] * 1.0f, pose.getOrigin().y(), 0));
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        body.setLinearVelocity(btVector3(scene.directions[i] * BULLET_SPEED, 0, 0));
    }
}

void BM_BossFightStepPlainBullet(benchmark::State& state) {
    const Layout layout = MakeLayout();
    PlainScene scene;
    BuildPlain(scene, layout);
    for (auto _ : state) {
        RecyclePlainBullets(scene);
        scene.world.stepSimulation(STEP, 0, STEP);
    }
}
BENCHMARK(BM_BossFightStepPlainBullet)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
