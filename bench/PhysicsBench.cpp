// One fixed step of the heaviest shipped fight (the BossSandbox scene: the biggest boss
// against the strongest player chopper with one weapon of each kind), held where both are
// in each other's line of fire, with a steady stream of the guns' bullets striking.
// Measured through our physics, with the game's physics setting, and through a plain
// Bullet world holding a copy of the very same Bullet bodies, shapes, constraints and
// solver settings: "Matched" (no gyroscopic term, Bullet's continuous collision off, as
// ours), and "Defaults" (the gyroscopic term Bullet gives every body, and its continuous
// collision for the bullets, the way a plain Bullet game keeps them from tunnelling).
// Ours should stay within 1.3 x the matched world.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/EngineSetup.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameTypes.h"
#include "game/chopper/Chopper.h"
#include "game/chopper/ChopperBodyChip.h"
#include "game/chopper/ChopperCockpit.h"
#include "game/chopper/ChopperGun.h"
#include "game/chopper/IChopperGunBullet.h"
#include "game/core/LayerNo.h"

namespace {

using namespace engine;

constexpr float STEP = 0.02f;
constexpr float FRAME = 1.0f / 60.0f;
constexpr float MEET_SECONDS = 5.5f;  // the driver has closed the gap and holds it

// A bullet of the stream: fired from its gun's muzzle, gone where it would have struck.
struct Shot {
    Vector3 muzzle;
    Vector3 velocity;
    int life = 0;  // steps from the muzzle to where the bullet goes
    int age = 0;
};

// The bullets are plain pointers to components living in the engine's scene, so they are valid
// only as long as the engine is. Entry i of bullets belongs to entry i of shots.
struct Fight {
    std::unique_ptr<Engine> engine;
    std::vector<Shot> shots;
    std::vector<Rigidbody*> bullets;  // ours, one per shot
};

// The boss fight as the game plays it, stopped once the choppers hold each other in the line
// of fire: no more game logic, no harm (the structure stays whole), the guns' shots replaced
// by an endless stream at each gun's own rhythm.
Fight BuildFight() {
    Fight fight;
    ResetEngineProcessState();
    game::RegisterGameTypes(TypeRegistry::Instance());
    EngineOptions options;
    options.contentPath = CHOPPER_SOURCE_CONTENT_DIR;
    options.dataPath = "/tmp";
    fight.engine = CreateEngine(options);
    RunStartupHooks();
    fight.engine->LoadSceneNow("BossSandbox");
    // At 1/60 s a frame this plays about 330 frames.
    while (fight.engine->GetTime().time < MEET_SECONDS)
        fight.engine->Frame(FRAME);
    // Weapons stop before the bullets in flight are removed, so that the guns do not refill the
    // scene with the game's own shots.
    for (game::Chopper* chopper : FindObjectsOfType<game::Chopper>()) {
        chopper->StopAllWeaponAction();
        if (chopper->Cockpit() != nullptr) chopper->Cockpit()->SetInvincible(true);
    }
    for (game::ChopperBodyChip* chip : FindObjectsOfType<game::ChopperBodyChip>())
        chip->SetInvincible(true);
    // The bullet interface is not itself a Component, so a cast across to the component side is
    // needed to reach the game object.
    for (game::IChopperGunBullet* bullet : FindObjectsOfType<game::IChopperGunBullet>())
        Destroy(&dynamic_cast<Component*>(bullet)->GetGameObject());
    if (GameObject* driver = GameObject::Find("Driver")) Destroy(driver);
    // A frame runs after the Destroy calls, before the scene is measured and the stream is built.
    fight.engine->Frame(FRAME);

    const Vector3 player = GameObject::Find("PlayerCarrier")->GetTransform().Position();
    const Vector3 enemy = GameObject::Find("EnemyCarrier")->GetTransform().Position();
    // Radii, mass and angular drag come from the game's own bullet. The template must have a body
    // and a sphere on its root and a sphere on its first child, as the pointers are used
    // unchecked.
    GameObject& bulletTemplate = Resources::Database().LoadTemplate("Bullets/BasicBullet");
    const auto* templateBody = bulletTemplate.GetComponent<Rigidbody>();
    const auto* templateSolid = bulletTemplate.GetComponent<SphereCollider>();
    const auto* templateTrigger =
        bulletTemplate.GetTransform().GetChild(0)->GetGameObject().GetComponent<SphereCollider>();
    for (game::ChopperGun* gun : FindObjectsOfType<game::ChopperGun>()) {
        const Transform& transform = gun->GetTransform();
        const Vector3 direction = transform.Forward();
        const float speed = gun->BulletThrust();
        // A gun aims at the carrier on the other side of the midpoint. With the player at x = 0
        // and the enemy at x = 10, a gun at x = 1 lies below 5 and so targets 10.
        const float targetX = transform.Position().x < 0.5f * (player.x + enemy.x) ? enemy.x : player.x;
        // The path length to the target's x: 8 units to cover with direction.x = 0.8 gives 10. A
        // nearly vertical gun would divide by almost zero and gets -1 instead; a gun facing away
        // gets a negative length by itself.
        const float along =
            std::abs(direction.x) > 1e-3f ? (targetX - transform.Position().x) / direction.x : -1.0f;
        // A negative length means the shot never reaches the target's x, so it flies for the full
        // lifetime.
        const float seconds = along > 0.0f ? along / speed : game::ChopperGun::ACTION_LIFETIME;
        // Whole steps, at least one: 0.5 s of flight at 0.02 s a step gives 25.
        const int life =
            std::max(1, static_cast<int>(std::min(seconds, game::ChopperGun::ACTION_LIFETIME) / STEP));
        // As many shots as the gun would have in the air at once: 25 steps are 0.5 s, which at a
        // fire interval of 0.1 s makes 5.
        const int inFlight = std::max(1, static_cast<int>(std::lround(life * STEP / gun->FireInterval())));
        // Spreads the starting ages evenly, so the shots do not all refire in the same step. With
        // life 25 and 5 in flight they are 0, 5, 10, 15 and 20, each below life.
        for (int k = 0; k < inFlight; ++k)
            fight.shots.push_back({transform.Position(), direction * speed, life, k * life / inFlight});
    }
    for (const Shot& shot : fight.shots) {
        GameObject* object = GameObject::Create("Bullet");
        object->SetLayer(game::LayerNo::BULLET);
        // Each bullet starts where its age puts it on a straight line from the muzzle, which fits
        // a body without gravity.
        object->GetTransform().SetPosition(shot.muzzle +
                                           shot.velocity * (STEP * static_cast<float>(shot.age)));
        object->AddComponent<SphereCollider>()->SetRadius(templateSolid->Radius());
        GameObject* area = GameObject::Create("DamageArea");
        area->SetLayer(game::LayerNo::DAMAGE_AREA);
        area->GetTransform().SetParent(&object->GetTransform(), false);
        auto* trigger = area->AddComponent<SphereCollider>();
        trigger->SetRadius(templateTrigger->Radius());
        // The child sphere is a trigger, as a damage area only reports overlaps; the solid sphere
        // on the parent is what collides.
        trigger->SetIsTrigger(true);
        auto* body = object->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(templateBody->Mass());
        body->SetAngularDrag(templateBody->AngularDrag());
        body->SetVelocity(shot.velocity);
        fight.bullets.push_back(body);
    }
    PhysicsWorld::Instance().Step(STEP);  // takes the bullets in
    return fight;
}

// Advances every shot by a step; calls `refire(i)` for those back at their muzzle.
template <typename Refire>
void AgeShots(std::vector<Shot>& shots, Refire&& refire) {
    // Ages run from 0 to life - 1: a shot with life 25 refires on the step that would make it 25.
    // A life of 1 refires on every step.
    for (size_t i = 0; i < shots.size(); ++i) {
        if (++shots[i].age < shots[i].life) continue;
        shots[i].age = 0;
        refire(i);
    }
}

void BM_BossFightStepOurs(benchmark::State& state) {
    Fight fight = BuildFight();
    PhysicsWorld& world = PhysicsWorld::Instance();
    for (auto _ : state) {
        // A strike may have turned or slowed the bullet, so a refire restores position and
        // velocity and clears the spin. The bodies are reused, which keeps their number constant
        // over the measurement.
        AgeShots(fight.shots, [&](size_t i) {
            fight.bullets[i]->GetTransform().SetPosition(fight.shots[i].muzzle);
            fight.bullets[i]->SetVelocity(fight.shots[i].velocity);
            fight.bullets[i]->SetAngularVelocity(Vector3(0.0f));
        });
        world.Step(STEP);
    }
    state.counters["bodies"] = physics_detail::BulletWorldOf(world).getNumCollisionObjects();
    state.counters["constraints"] = physics_detail::BulletWorldOf(world).getNumConstraints();
}
BENCHMARK(BM_BossFightStepOurs)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// --- Plain Bullet -------------------------------------------------------------------------

enum class Setup { Matched, Defaults };

// A copy of our Bullet world, object for object in the same order, sharing its shapes.
struct PlainWorld {
    // The order of these members matters: the dispatcher points to the config, and the world
    // points to the four before it. Members are destroyed in reverse, so the world goes before the
    // parts it uses.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // Holds the copies in the order of our world's object array, so the same index finds an object
    // in both; CopyWorld relies on this for the riders.
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;
    struct Rider {  // a trigger that moves with its body, as ours keep them
        btCollisionObject* object;
        btRigidBody* body;
        btTransform local;
    };
    std::vector<Rider> riders;
    std::vector<btRigidBody*> bullets;  // one per shot

    // The world only borrows the objects and constraints, which are freed before it, so they are
    // taken out first. Constraints go before the bodies they refer to.
    ~PlainWorld() {
        for (auto& constraint : constraints)
            world.removeConstraint(constraint.get());
        for (auto& object : objects)
            world.removeCollisionObject(object.get());
    }
};

std::unique_ptr<btRigidBody> CopyBody(const btRigidBody& from, Setup setup) {
    // Bullet stores the inverse mass: 0.5 gives back a mass of 2, while 0 marks a body that forces
    // cannot move, and Bullet's constructor takes a mass of 0 for that.
    const float mass = from.getInvMass() > 0.0f ? 1.0f / from.getInvMass() : 0.0f;
    // No motion state is given, so the body takes its start pose from the info. The shape is
    // shared and not owned, which means our world must outlive the copy.
    btRigidBody::btRigidBodyConstructionInfo info(
        mass, nullptr, const_cast<btCollisionShape*>(from.getCollisionShape()), from.getLocalInertia());
    info.m_startWorldTransform = from.getWorldTransform();
    info.m_friction = from.getFriction();
    info.m_restitution = from.getRestitution();
    info.m_linearDamping = from.getLinearDamping();
    info.m_angularDamping = from.getAngularDamping();
    auto body = std::make_unique<btRigidBody>(info);
    body->setCollisionFlags(from.getCollisionFlags());
    // Bullet's constructor turns the gyroscopic term on by itself. Writing our body's flags over
    // it removes the term for Matched, so Defaults has to add it again.
    int flags = from.getFlags();
    if (setup == Setup::Defaults) flags |= BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    body->setFlags(flags);
    body->setLinearFactor(from.getLinearFactor());
    body->setAngularFactor(from.getAngularFactor());
    // The interpolation pose and velocities are carried over too, so the copy starts its first
    // step from the same state as our body.
    body->setInterpolationWorldTransform(from.getInterpolationWorldTransform());
    body->setLinearVelocity(from.getLinearVelocity());
    body->setAngularVelocity(from.getAngularVelocity());
    body->setInterpolationLinearVelocity(from.getInterpolationLinearVelocity());
    body->setInterpolationAngularVelocity(from.getInterpolationAngularVelocity());
    body->forceActivationState(from.getActivationState());
    return body;
}

// Rebuilds a joint between the copied bodies a and b. Frames are relative to the bodies, so they
// can be taken over unchanged.
std::unique_ptr<btTypedConstraint> CopyConstraint(btTypedConstraint& from, btRigidBody& a, btRigidBody& b) {
    if (auto* hinge = dynamic_cast<btHingeConstraint*>(&from)) {
        auto copy = std::make_unique<btHingeConstraint>(a, b, hinge->getAFrame(), hinge->getBFrame(),
                                                        hinge->getUseReferenceFrameA());
        copy->setLimit(hinge->getLowerLimit(), hinge->getUpperLimit(), hinge->getLimitSoftness(),
                       hinge->getLimitBiasFactor(), hinge->getLimitRelaxationFactor());
        // setParam also marks a parameter as set on the joint, and the solver then uses it in
        // place of the world's value. Only those marked on the original are copied; the rest keep
        // following the world's settings.
        const int flags = hinge->getFlags();
        if (flags & BT_HINGE_FLAGS_ERP_NORM)
            copy->setParam(BT_CONSTRAINT_ERP, hinge->getParam(BT_CONSTRAINT_ERP));
        if (flags & BT_HINGE_FLAGS_CFM_NORM)
            copy->setParam(BT_CONSTRAINT_CFM, hinge->getParam(BT_CONSTRAINT_CFM));
        if (flags & BT_HINGE_FLAGS_ERP_STOP)
            copy->setParam(BT_CONSTRAINT_STOP_ERP, hinge->getParam(BT_CONSTRAINT_STOP_ERP));
        if (flags & BT_HINGE_FLAGS_CFM_STOP)
            copy->setParam(BT_CONSTRAINT_STOP_CFM, hinge->getParam(BT_CONSTRAINT_STOP_CFM));
        return copy;
    }
    if (auto* dof = dynamic_cast<btGeneric6DofSpring2Constraint*>(&from)) {
        auto copy = std::make_unique<btGeneric6DofSpring2Constraint>(
            a, b, dof->getFrameOffsetA(), dof->getFrameOffsetB(), dof->getRotationOrder());
        *copy->getTranslationalLimitMotor() = *dof->getTranslationalLimitMotor();
        for (int i = 0; i < 3; ++i)
            *copy->getRotationalLimitMotor(i) = *dof->getRotationalLimitMotor(i);
        // Our 6-dof joints all set their stop parameters on every axis.
        for (int i = 0; i < 3; ++i) {
            // Copying the limit motors brings the values but not the joint's flags that mark them
            // as set, so setParam is called as well. Axes 0 to 2 are the linear ones and 3 to 5
            // the angular ones.
            copy->setParam(BT_CONSTRAINT_STOP_ERP, dof->getTranslationalLimitMotor()->m_stopERP[i], i);
            copy->setParam(BT_CONSTRAINT_STOP_CFM, dof->getTranslationalLimitMotor()->m_stopCFM[i], i);
            copy->setParam(BT_CONSTRAINT_STOP_ERP, dof->getRotationalLimitMotor(i)->m_stopERP, i + 3);
            copy->setParam(BT_CONSTRAINT_STOP_CFM, dof->getRotationalLimitMotor(i)->m_stopCFM, i + 3);
        }
        return copy;
    }
    // Stops the benchmark instead of timing a world with a joint fewer than ours.
    throw std::logic_error("the fight has a joint the copy does not know");
}

void CopyWorld(PlainWorld& plain, const Fight& fight, Setup setup) {
    btDiscreteDynamicsWorld& ours = physics_detail::BulletWorldOf(PhysicsWorld::Instance());
    // Set before the bodies are added, because adding a body can hand it the world's gravity.
    plain.world.setGravity(ours.getGravity());
    if (setup == Setup::Matched) {
        plain.world.getSolverInfo() = ours.getSolverInfo();
        plain.world.getDispatchInfo().m_useContinuous = ours.getDispatchInfo().m_useContinuous;
    } else {
        // Defaults keeps Bullet's other solver settings but takes our iteration count, so both do
        // the same number of solver passes.
        plain.world.getSolverInfo().m_numIterations = ours.getSolverInfo().m_numIterations;
    }
    std::map<const btCollisionObject*, btRigidBody*> copies;
    const btCollisionObjectArray& objects = ours.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject& from = *objects[i];
        // The collision groups and masks are kept in the broadphase proxy, which an object has
        // while it is in a world. Without them, the copy would test other pairs than ours does.
        const btBroadphaseProxy& proxy = *from.getBroadphaseHandle();
        if (const btRigidBody* body = btRigidBody::upcast(&from)) {
            auto copy = CopyBody(*body, setup);
            copies[&from] = copy.get();
            plain.world.addRigidBody(copy.get(), proxy.m_collisionFilterGroup, proxy.m_collisionFilterMask);
            // Must follow addRigidBody, which may overwrite the body's gravity with the world's; a
            // bullet that flies without gravity would otherwise start to fall.
            copy->setGravity(body->getGravity());
            plain.objects.push_back(std::move(copy));
            continue;
        }
        auto copy = std::make_unique<btCollisionObject>();
        copy->setCollisionShape(const_cast<btCollisionShape*>(from.getCollisionShape()));
        copy->setCollisionFlags(from.getCollisionFlags());
        copy->setWorldTransform(from.getWorldTransform());
        copy->setFriction(from.getFriction());
        copy->forceActivationState(from.getActivationState());
        plain.world.addCollisionObject(copy.get(), proxy.m_collisionFilterGroup, proxy.m_collisionFilterMask);
        plain.objects.push_back(std::move(copy));
    }
    // Triggers ride on their bodies; ours moves them along before each step.
    for (int i = 0; i < objects.size(); ++i) {
        // The user index tells what the user pointer refers to, so it is checked before the cast.
        // Colliders without a body have nothing to follow and stay where they are.
        if (objects[i]->getUserIndex() != static_cast<int>(physics_detail::ObjectKind::Collider)) continue;
        const auto& collider =
            *static_cast<const physics_detail::ColliderState*>(objects[i]->getUserPointer());
        if (collider.body == nullptr) continue;
        plain.riders.push_back({plain.objects[static_cast<size_t>(i)].get(),
                                copies.at(collider.body->body.get()), collider.local});
    }
    for (int i = 0; i < ours.getNumConstraints(); ++i) {
        btTypedConstraint& from = *ours.getConstraint(i);
        // Maps one of our bodies to its copy. A body that is not among the world's objects, such
        // as the fixed one Bullet uses for a joint's missing partner, becomes Bullet's shared
        // fixed body.
        auto body = [&](btRigidBody& b) -> btRigidBody& {
            const auto found = copies.find(&b);
            return found != copies.end() ? *found->second : btTypedConstraint::getFixedBody();
        };
        auto copy = CopyConstraint(from, body(from.getRigidBodyA()), body(from.getRigidBodyB()));
        copy->setBreakingImpulseThreshold(from.getBreakingImpulseThreshold());
        copy->setOverrideNumSolverIterations(from.getOverrideNumSolverIterations());
        // Bullet's second argument asks whether to disable collisions between the linked bodies,
        // hence the negation: a pair that may not collide in ours gives true here.
        const bool linkedCollide = from.getRigidBodyA().checkCollideWithOverride(&from.getRigidBodyB());
        plain.world.addConstraint(copy.get(), !linkedCollide);
        plain.constraints.push_back(std::move(copy));
    }
    for (Rigidbody* bullet : fight.bullets) {
        // The lookup throws for a bullet our world does not hold yet, which is why BuildFight ends
        // with a step.
        btRigidBody* copy = copies.at(bullet->State()->body.get());
        if (setup == Setup::Defaults) {
            // The cast needs the bullet's shape to be a bare sphere. A radius of 0.5 gives a sweep
            // once the bullet moves more than 0.5 in a step, made with a sphere of radius 0.45,
            // slightly inside the real one.
            const float radius = static_cast<const btSphereShape*>(copy->getCollisionShape())->getRadius();
            copy->setCcdMotionThreshold(radius);
            copy->setCcdSweptSphereRadius(0.9f * radius);
        }
        plain.bullets.push_back(copy);
    }
}

void StepPlain(PlainWorld& plain, std::vector<Shot>& shots) {
    AgeShots(shots, [&](size_t i) {
        btRigidBody& body = *plain.bullets[i];
        btTransform pose = body.getWorldTransform();
        pose.setOrigin(physics_detail::ToBullet(shots[i].muzzle));
        // Both poses are set, so neither still holds the place where the last flight ended.
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        body.setLinearVelocity(physics_detail::ToBullet(shots[i].velocity));
        body.setAngularVelocity(btVector3(0, 0, 0));
    });
    // Done after the refires, so the damage area of a bullet sent back to its muzzle goes with it
    // in the same step.
    for (const PlainWorld::Rider& rider : plain.riders)
        rider.object->setWorldTransform(rider.body->getWorldTransform() * rider.local);
    // With zero substeps allowed, Bullet advances once by exactly the time given instead of saving
    // up time for fixed steps, so each call is one step, as in ours.
    plain.world.stepSimulation(STEP, 0, STEP);
}

// The share of steps in which some bullet touches something: the stream must keep striking.
double StrikeShare(PlainWorld& plain, std::vector<Shot>& shots) {
    constexpr int STEPS = 500;
    int striking = 0;
    for (int step = 0; step < STEPS; ++step) {
        StepPlain(plain, shots);
        btDispatcher& dispatcher = *plain.world.getDispatcher();
        // A manifold can exist for a pair whose bounds overlap without touching, so its contacts
        // are counted too. The first bullet contact ends the search, so a step counts once however
        // many bullets strike: 450 such steps of 500 give 0.9.
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            const auto isBullet = [&](const btCollisionObject* object) {
                return std::find(plain.bullets.begin(), plain.bullets.end(), object) != plain.bullets.end();
            };
            if (manifold.getNumContacts() > 0 &&
                (isBullet(manifold.getBody0()) || isBullet(manifold.getBody1()))) {
                ++striking;
                break;
            }
        }
    }
    return static_cast<double>(striking) / STEPS;
}

void RunPlain(benchmark::State& state, Setup setup) {
    // The fight is declared before the plain world and so destroyed after it, which keeps the
    // shared shapes alive for as long as the copies use them.
    Fight fight = BuildFight();
    PlainWorld plain;
    CopyWorld(plain, fight, setup);
    for (auto _ : state)
        StepPlain(plain, fight.shots);
    // Measured after the timed loop, so the search through the manifolds does not add to the step
    // time. It goes on from the state that loop left behind.
    state.counters["strike_steps"] = StrikeShare(plain, fight.shots);
    state.counters["bodies"] = plain.world.getNumCollisionObjects();
    state.counters["constraints"] = plain.world.getNumConstraints();
}

void BM_BossFightStepPlainBulletMatched(benchmark::State& state) {
    RunPlain(state, Setup::Matched);
}
BENCHMARK(BM_BossFightStepPlainBulletMatched)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_BossFightStepPlainBulletDefaults(benchmark::State& state) {
    RunPlain(state, Setup::Defaults);
}
BENCHMARK(BM_BossFightStepPlainBulletDefaults)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
