// Rigid bodies: gravity, forces, freezes, kinematic moves and pose write-back.
#include <gmock/gmock.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/PoseHash.h"

namespace {

using namespace engine;
using namespace physics_test;

using BodyTest = PhysicsTest;

// Steps a small physics scene and compares bodies with values worked out by hand. Each test makes
// spheres through the fixture, changes the Rigidbody or the Transform, calls Step and reads both
// sides back, since poses travel from body to transform and from transform to body. The expected
// numbers rest on a step of 0.02 seconds, so Step(50) is one second. They also rest on spheres of
// radius 0.5 that have no gravity unless asked for.
TEST_F(BodyTest, GravityPullsSimulatedBodiesAndWritesTheirPoseBack) {
    GameObject* falling = MakeSphere({.name = "Falling", .gravity = true});
    GameObject* floating = MakeSphere({.name = "Floating", .position = {5, 0, 0}});
    Step(50);
    EXPECT_NEAR(falling->GetComponent<Rigidbody>()->Velocity().y, -9.81f, 0.05f);
    // Moving by the new speed after each step falls 0.5 * 9.81 * 1.02 = 5.00 in 50 steps, not the
    // exact 4.905, so the tolerance has to be wider than 0.1.
    EXPECT_NEAR(falling->GetTransform().Position().y, -0.5f * 9.81f, 0.15f);
    EXPECT_EQ(floating->GetTransform().Position(), Vector3(5, 0, 0));
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
}

TEST_F(BodyTest, VelocityChangeIgnoresMassImpulseDoesNot) {
    struct Case {
        ForceMode mode;
        float mass;
        float expected;
    };
    // An impulse is divided by the mass, 40 / 8 = 5, while a velocity change gives 40 at both
    // masses.
    const Case cases[] = {{ForceMode::VelocityChange, 1, 40},
                          {ForceMode::VelocityChange, 8, 40},
                          {ForceMode::Impulse, 1, 40},
                          {ForceMode::Impulse, 8, 5}};
    for (const Case& c : cases) {
        GameObject* ball = MakeSphere({});
        auto* body = ball->GetComponent<Rigidbody>();
        body->SetMass(c.mass);
        body->AddForce({40, 0, 0}, c.mode);
        Step();
        EXPECT_NEAR(body->Velocity().x, c.expected, 1e-3f) << static_cast<int>(c.mode) << " mass " << c.mass;
        // The next ball is made at the same default place, so this one has to go first.
        Destroy(ball);
    }
}

TEST_F(BodyTest, ContinuousForceScalesWithMassAccelerationDoesNot) {
    GameObject* heavy = MakeSphere({.name = "Heavy"});
    GameObject* light = MakeSphere({.name = "Light", .position = {5, 0, 0}});
    heavy->GetComponent<Rigidbody>()->SetMass(4);
    for (int i = 0; i < 50; ++i) {
        // The force is added anew for every step because one call counts for one step: 4 / 4 = 1
        // unit per second squared, times 50 steps of 0.02 seconds, ends at speed 1. The light
        // sphere gets the same acceleration without its mass being asked.
        heavy->GetComponent<Rigidbody>()->AddForce({4, 0, 0});
        light->GetComponent<Rigidbody>()->AddForce({1, 0, 0}, ForceMode::Acceleration);
        Step();
    }
    EXPECT_NEAR(heavy->GetComponent<Rigidbody>()->Velocity().x, 1.0f, 1e-3f);
    EXPECT_NEAR(light->GetComponent<Rigidbody>()->Velocity().x, 1.0f, 1e-3f);
}

TEST_F(BodyTest, DragSlowsABody) {
    GameObject* ball = MakeSphere({});
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetDrag(1.0f);
    body->SetVelocity({10, 0, 0});
    Step(50);
    // Each step divides the speed by 1 + drag * 0.02 = 1.02, which leaves about 3.72 of the 10
    // after 50 steps.
    EXPECT_NEAR(body->Velocity().x, 10.0f * std::pow(1.0f / 1.02f, 50.0f), 0.05f);
}

TEST_F(BodyTest, FrozenSimulatedBodyReportsCollisionsWhileMovedByHandButIsNeverPushed) {
    MakeSphere({.name = "Chip", .body = BodyKind::Kinematic});
    GameObject* weapon = MakeSphere({.name = "Weapon", .position = {3, 0, 0}, .gravity = true});
    weapon->GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeAll);
    Step(5);
    // Gravity is on for the weapon, so staying exactly in place shows that the freeze holds
    // against it.
    EXPECT_EQ(weapon->GetTransform().Position(), Vector3(3, 0, 0));

    // The centres are now about 0.71 apart, less than the two radii together, so the spheres
    // overlap deeply and an unfrozen body would be pushed out.
    weapon->GetTransform().SetPosition({0.7f, 0.1f, 0});
    Step(5);
    // Five steps in contact give a single Enter.
    EXPECT_THAT(Contacts(weapon).events, testing::ElementsAre("Enter:Chip"));
    EXPECT_EQ(weapon->GetTransform().Position(), Vector3(0.7f, 0.1f, 0));
    EXPECT_EQ(weapon->GetComponent<Rigidbody>()->Velocity(), Vector3(0.0f));

    weapon->GetTransform().SetPosition({3, 0, 0});
    Step();
    // The event list grows through the test, so the earlier Enter is still in it.
    EXPECT_THAT(Contacts(weapon).events, testing::ElementsAre("Enter:Chip", "Exit:Chip"));
}

TEST_F(BodyTest, GravityAndFreezesSwitchMidFlight) {
    GameObject* ball = MakeSphere({});
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetVelocity({1, 0, 0});
    Step(10);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.0f, 1e-5f);  // no gravity yet
    body->SetUseGravity(true);
    body->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    // The ball still had speed 1 along x when the freeze was set; without the freeze it would move
    // another 0.2 in the next ten steps.
    const float x = ball->GetTransform().Position().x;
    // As a velocity change this would set the ball spinning at once, were its rotation not frozen.
    body->AddTorque({0, 0, 5}, ForceMode::VelocityChange);
    Step(10);
    EXPECT_LT(ball->GetTransform().Position().y, -0.05f);
    EXPECT_NEAR(ball->GetTransform().Position().x, x, 1e-5f);
    EXPECT_EQ(body->AngularVelocity(), Vector3(0.0f));
    body->SetConstraints(RigidbodyConstraints::None);
    body->SetUseGravity(false);
    // The ball keeps the falling speed it has gained, so the check is that this speed stays the
    // same, not that it is zero.
    const Vector3 v = body->Velocity();
    Step(10);
    EXPECT_NEAR(body->Velocity().y, v.y, 1e-4f);  // no more pull
}

TEST_F(BodyTest, KinematicBodyFollowsItsTransformAndPushesSimulatedOnes) {
    GameObject* pusher = MakeSphere({.name = "Pusher", .body = BodyKind::Kinematic});
    // The spheres touch at a distance of 1, so the pusher closes a gap of 0.05 before it starts to
    // push.
    GameObject* ball = MakeSphere({.name = "Ball", .position = {1.05f, 0, 0}});
    for (int i = 1; i <= 25; ++i) {
        pusher->GetTransform().SetPosition({0.04f * static_cast<float>(i), 0, 0});
        Step();
    }
    EXPECT_EQ(pusher->GetComponent<Rigidbody>()->Position(), Vector3(1.0f, 0, 0));
    // With the pusher at 1.0 the ball must be near 2.0 or beyond; the 0.1 leaves room for some
    // overlap.
    EXPECT_GT(ball->GetTransform().Position().x, 1.9f);
}

TEST_F(BodyTest, SwitchingKinematicHoldsAndReleasesABody) {
    GameObject* ball = MakeSphere({.gravity = true});
    auto* body = ball->GetComponent<Rigidbody>();
    Step(10);
    body->SetIsKinematic(true);
    // Taken after the switch and before the next step, so a single step of further falling would
    // show.
    const Vector3 held = ball->GetTransform().Position();
    Step(10);
    EXPECT_EQ(ball->GetTransform().Position(), held);
    EXPECT_EQ(body->Velocity(), Vector3(0.0f));
    body->SetIsKinematic(false);
    Step(10);
    // Ten steps from rest fall about 0.22, so a drop of 0.1 proves that gravity is back.
    EXPECT_LT(ball->GetTransform().Position().y, held.y - 0.1f);
}

TEST_F(BodyTest, SimulatedChildOfAMovingParentKeepsItsWorldPose) {
    GameObject* carrier = GameObject::Create("Carrier");
    GameObject* ball = MakeSphere({.name = "Ball", .position = {1, 0, 0}});
    ball->GetTransform().SetParent(&carrier->GetTransform());
    ball->GetComponent<Rigidbody>()->SetVelocity({0, 1, 0});
    Step(50);
    EXPECT_NEAR(ball->GetTransform().Position().y, 1.0f, 1e-3f);
    EXPECT_NEAR(ball->GetTransform().LocalPosition().y, 1.0f, 1e-3f);

    // Moving the parent by hand carries the child along, as a teleport.
    carrier->GetTransform().SetPosition({0, 10, 0});
    Step();
    // The child goes from 1 to 11 with its parent, and its kept speed of 1 adds 0.02 in the one
    // step.
    EXPECT_NEAR(ball->GetTransform().Position().y, 11.02f, 1e-3f);
}

TEST_F(BodyTest, ColliderWithoutBodyJoinsTheNearestBodyAbove) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Rigidbody>()->SetUseGravity(false);
    GameObject* child = GameObject::Create("Child");
    child->GetTransform().SetParent(&root->GetTransform());
    child->GetTransform().SetLocalPosition({2, 0, 0});
    auto* collider = child->AddComponent<SphereCollider>();
    // No step has run yet: the body is found by walking up the parents, not by simulating.
    EXPECT_EQ(collider->AttachedRigidbody(), root->GetComponent<Rigidbody>());
    EXPECT_EQ(Physics::OverlapSphere({2, 0, 0}, 0.1f), std::vector<Collider*>{collider});
}

TEST_F(BodyTest, WorldRadiusFollowsTheLargestLossyScaleAxis) {
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform().SetLocalScale({1, -3, 2});
    GameObject* child = MakeSphere({.name = "Child", .body = BodyKind::None});
    // Passing false keeps the child's local scale, so the parent's scale reaches the collider.
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    // The sign is dropped and the largest axis wins: 3 * 0.5 = 1.5 in all directions, as a sphere
    // cannot stretch along one axis.
    EXPECT_FLOAT_EQ(child->GetComponent<SphereCollider>()->WorldRadius(), 1.5f);
    EXPECT_EQ(Physics::OverlapSphere({0, 1.45f, 0}, 0.01f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 1.6f, 0}, 0.01f).empty());
}

TEST_F(BodyTest, RescalingAColliderByHandRefitsItsShape) {
    GameObject* post = MakeSphere({.name = "Post", .body = BodyKind::None});
    // The query reaches in to 0.8, outside the radius of 0.5 but inside the 1.0 that follows the
    // rescale. No step runs between, so the query itself must see the new size.
    EXPECT_EQ(Physics::OverlapSphere({0.9f, 0, 0}, 0.1f).size(), 0u);
    post->GetTransform().SetLocalScale(VECTOR3_ONE * 2.0f);
    EXPECT_EQ(Physics::OverlapSphere({0.9f, 0, 0}, 0.1f).size(), 1u);

    GameObject* ball = MakeSphere({.name = "Ball", .position = {10, 0, 0}, .body = BodyKind::Kinematic});
    Step();
    ball->GetTransform().SetLocalScale(VECTOR3_ONE * 3.0f);
    // The radius is now 1.5, which puts the surface at 11.5.
    EXPECT_EQ(Physics::OverlapSphere({11.4f, 0, 0}, 0.1f).size(), 1u);
}

// The pose hash tells the last bit of any body's position or rotation, and only counts
// what is on stage.
TEST_F(BodyTest, ThePoseHashChangesWithTheLastBitOfAnyBodysPose) {
    GameObject* a = MakeSphere({.name = "A", .position = {1, 2, 3}});
    GameObject* b = MakeSphere({.name = "B", .position = {-4, 0.5f, 0}});
    const PoseHash start = HashBodyPoses();
    EXPECT_EQ(start.bodies, 2);
    EXPECT_EQ(HashBodyPoses().hash, start.hash);

    const Vector3 at = b->GetTransform().Position();
    // The next float above 0.5 is about 0.00000006 away, the smallest change the position can
    // take.
    b->GetTransform().SetPosition({at.x, std::nextafter(at.y, 1.0f), at.z});
    EXPECT_NE(HashBodyPoses().hash, start.hash);
    b->GetTransform().SetPosition(at);
    // Putting the old value back gives the old hash, so it depends on the poses and not on how
    // often they were set.
    EXPECT_EQ(HashBodyPoses().hash, start.hash);

    a->GetTransform().SetEulerAngles({0, 0, 0.001f});
    EXPECT_NE(HashBodyPoses().hash, start.hash);
    a->SetActive(false);
    EXPECT_EQ(HashBodyPoses().bodies, 1);
    // Sixteen hex digits write out 64 bits, leading zeros included.
    EXPECT_EQ(start.Hex().size(), 16u);
}

}  // namespace
