// Hinge and spring joints as the chopper uses them, and the lines that show them.
#include <gmock/gmock.h>

#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SpringJoint.h"
#include "game/physics/BlockHingeSupport.h"

namespace {

using namespace engine;
using namespace physics_test;

using JointTest = PhysicsTest;
using BodyTest = PhysicsTest;

TEST_F(JointTest, HingeSwingsAboutItsAxisWithinItsLimits) {
    GameObject* anchor = MakeSphere({.name = "Anchor", .body = BodyKind::Kinematic});
    GameObject* arm = MakeSphere({.name = "Arm", .position = {1, 0, 0}, .gravity = true});
    HingeJoint* joint = AddBlockHinge(arm, anchor->GetComponent<Rigidbody>());
    joint->SetAnchor({-1, 0, 0});  // the hinge sits at the anchor body's centre
    float lowest = 0.0f;
    for (int i = 0; i < 250; ++i) {
        Step();
        lowest = std::min(lowest, joint->Angle());
        const Vector3 p = arm->GetTransform().Position();
        ASSERT_NEAR(glm::length(p), 1.0f, 0.02f) << "step " << i;
        ASSERT_NEAR(p.z, 0.0f, 0.01f);
    }
    EXPECT_GT(lowest, -92.0f);
    EXPECT_LT(lowest, -80.0f);  // it swung down to the limit
    EXPECT_LT(arm->GetTransform().Position().y, -0.9f);
    EXPECT_TRUE(Contacts(arm).events.empty());  // joined bodies do not collide
}

// Lopsided limits hold on the side they name, with or without a spring on the hinge
// (the two are built differently underneath).
TEST_F(JointTest, HingeHoldsALopsidedLimitOnTheRightSide) {
    struct Case {
        JointLimits limits;
        JointSpring spring;
        float rest;
    };
    for (const Case& c : {Case{{-30, 90, 0}, {0, 0, 0}, -30}, Case{{-90, 20, 0}, {0, 0, 0}, -90},
                          Case{{-30, 90, 0}, {0.5f, 0.2f, 0}, -30}}) {
        GameObject* anchor = MakeSphere({.name = "Anchor", .body = BodyKind::Kinematic});
        GameObject* arm = MakeSphere({.name = "Arm", .position = {1, 0, 0}, .gravity = true});
        HingeJoint* joint = AddBlockHinge(arm, anchor->GetComponent<Rigidbody>());
        joint->SetAnchor({-1, 0, 0});
        joint->SetLimits(c.limits);
        joint->SetSpring(c.spring);
        Step(250);
        EXPECT_NEAR(joint->Angle(), c.rest, 3.0f) << c.limits.min << ".." << c.limits.max;
        const Vector3 p = arm->GetTransform().Position();
        EXPECT_NEAR(std::atan2(p.y, p.x) * RAD_TO_DEG, c.rest, 3.0f);
        Destroy(arm);
        Destroy(anchor);
        Step();
    }
}

TEST_F(JointTest, HingeSpringTurnsTowardsItsTargetAngle) {
    GameObject* anchor = MakeSphere({.name = "Anchor", .body = BodyKind::Kinematic});
    GameObject* arm = MakeSphere({.name = "Arm", .position = {1, 0, 0}});
    HingeJoint* joint = AddBlockHinge(arm, anchor->GetComponent<Rigidbody>());
    joint->SetAnchor({-1, 0, 0});
    joint->SetSpring({20, 2, 45});
    Step(250);
    EXPECT_NEAR(joint->Angle(), 45.0f, 2.0f);
    const Vector3 p = arm->GetTransform().Position();
    EXPECT_NEAR(std::atan2(std::abs(p.y), p.x) * RAD_TO_DEG, 45.0f, 2.0f);
}

// A torque far stronger than the spring drives the hinge onto its limit and holds it
// there, whatever the spring's strength, as it does without a spring.
TEST_F(JointTest, HingeWithASpringReachesAndHoldsItsLimitUnderStrongTorque) {
    for (const float strength : {0.0f, 10.0f, 100.0f, 1000.0f}) {
        for (const float torque : {2000.0f, -8000.0f}) {
            GameObject* anchor = MakeSphere({.name = "Anchor", .body = BodyKind::Kinematic});
            GameObject* arm = MakeSphere({.name = "Arm", .position = {1, 0, 0}});
            HingeJoint* joint = AddBlockHinge(arm, anchor->GetComponent<Rigidbody>());
            joint->SetAnchor({-1, 0, 0});
            joint->SetSpring({strength, 0.1f * strength, 0});
            auto* rb = arm->GetComponent<Rigidbody>();
            float worst = 0.0f;
            for (int i = 0; i < 150; ++i) {
                rb->AddTorque({0, 0, torque});
                Step();
                if (i >= 100) worst = std::max(worst, std::abs(std::abs(joint->Angle()) - 90.0f));
            }
            const float expected = torque > 0.0f ? 90.0f : -90.0f;
            EXPECT_NEAR(joint->Angle(), expected, 1.5f) << "spring " << strength << ", torque " << torque;
            EXPECT_LT(worst, 3.0f) << "spring " << strength << ", torque " << torque;
            const Vector3 p = arm->GetTransform().Position();
            EXPECT_NEAR(std::atan2(p.y, p.x) * RAD_TO_DEG, expected, 2.0f) << "spring " << strength;
            Destroy(arm);
            Destroy(anchor);
            Step();
        }
    }
}

TEST_F(JointTest, SpringPullsTheBodyBackToWhereItWasJoined) {
    GameObject* carrier = MakeSphere({.name = "Carrier", .body = BodyKind::Kinematic});
    GameObject* cockpit = MakeSphere({.name = "Cockpit", .position = {0, 1, 0}});
    auto* spring = cockpit->AddComponent<SpringJoint>();
    spring->SetConnectedBody(carrier->GetComponent<Rigidbody>());
    spring->SetSpring(1000);
    spring->SetEnableCollision(false);
    Step();
    cockpit->GetComponent<Rigidbody>()->AddForce({0, 0, 20}, ForceMode::VelocityChange);
    float peak = 0.0f;
    for (int i = 0; i < 5; ++i) {
        Step();
        peak = std::max(peak, cockpit->GetTransform().Position().z);
    }
    // A strength of 1000 on a unit mass swings out about v / sqrt(k / m) = 0.63.
    EXPECT_NEAR(peak, 0.63f, 0.15f);
    cockpit->GetComponent<Rigidbody>()->SetDrag(2);
    Step(300);
    EXPECT_NEAR(glm::length(cockpit->GetTransform().Position() - Vector3(0, 1, 0)), 0.0f, 0.02f);

    // The spring follows the carrier.
    carrier->GetTransform().SetPosition({3, 0, 0});
    Step(300);
    EXPECT_NEAR(glm::length(cockpit->GetTransform().Position() - Vector3(3, 1, 0)), 0.0f, 0.05f);
}

TEST_F(JointTest, DestroyingAJointFreesTheBodiesAtTheEndOfTheFrame) {
    GameObject* anchor = MakeSphere({.name = "Anchor", .body = BodyKind::Kinematic});
    GameObject* block = MakeSphere({.name = "Block", .position = {1, 0, 0}, .gravity = true});
    HingeJoint* joint = AddBlockHinge(block, anchor->GetComponent<Rigidbody>());
    joint->SetLimits({0, 0, 0});
    Step(20);
    EXPECT_NEAR(block->GetTransform().Position().y, 0.0f, 0.05f);
    Destroy(joint);
    Step(20);
    EXPECT_LT(block->GetTransform().Position().y, -0.5f);
}

TEST_F(JointTest, ChainOnABodyDrivenRoundACircleStaysLinked) {
    GameObject* mover =
        MakeSphere({.name = "Mover", .position = {1, 4, 0}, .radius = 0.3f, .body = BodyKind::Kinematic});
    std::vector<GameObject*> links{mover};
    for (int i = 1; i <= 5; ++i) {
        GameObject* link = MakeSphere({.name = "Link",
                                       .position = {1, 4 - 0.8f * static_cast<float>(i), 0},
                                       .radius = 0.3f,
                                       .gravity = true});
        link->GetComponent<Rigidbody>()->SetMass(0.5f);
        HingeJoint* joint = AddBlockHinge(link, links.back()->GetComponent<Rigidbody>());
        joint->SetAnchor({0, 0.4f, 0});  // halfway to the link above
        links.push_back(link);
    }
    // Each pivot, seen from the link below and from the one above, stays one point. The
    // driver teleports each step, so its own pivot trails by one step of travel (0.04);
    // only the tip, whipping at several times the driver's speed, opens up for a moment.
    const float stepOfTravel = 6.2831853f * 0.02f / 3.0f;
    float worst = 0.0f;
    float driverWorst = 0.0f;
    float total = 0.0f;
    int samples = 0;
    for (int i = 1; i <= 500; ++i) {
        const float angle = 6.2831853f * 0.02f * static_cast<float>(i) / 3.0f;
        mover->GetTransform().SetPosition({std::cos(angle), 4 + std::sin(angle), 0});
        Step();
        for (size_t k = 1; k < links.size(); ++k) {
            const Vector3 below = links[k]->GetTransform().TransformPoint({0, 0.4f, 0});
            const Vector3 above = links[k - 1]->GetTransform().TransformPoint({0, -0.4f, 0});
            const float gap = glm::length(below - above);
            if (k == 1) {
                driverWorst = std::max(driverWorst, gap);
                continue;
            }
            worst = std::max(worst, gap);
            total += gap;
            ++samples;
        }
        ASSERT_LT(links[1]->GetComponent<HingeJoint>()->Angle(), 95.0f);
        ASSERT_GT(links[1]->GetComponent<HingeJoint>()->Angle(), -95.0f);
    }
    EXPECT_LT(driverWorst, stepOfTravel + 0.01f);
    EXPECT_LT(total / static_cast<float>(samples), 0.01f);
    EXPECT_LT(worst, 0.2f);
}

TEST_F(BodyTest, DebugLinesOutlineCollidersAndJoints) {
    GameObject* anchor = MakeSphere({.name = "Anchor", .body = BodyKind::Kinematic});
    GameObject* arm = MakeSphere({.name = "Arm", .position = {1, 0, 0}});
    AddBlockHinge(arm, anchor->GetComponent<Rigidbody>());
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<BoxCollider>();
    Step();
    std::vector<DebugLine> lines;
    PhysicsWorld::Instance().DebugLines(lines);
    // Two spheres of three circles each, a box of 12 edges and one hinge axis.
    EXPECT_EQ(lines.size(), 2u * 3u * 16u + 12u + 1u);
    for (const DebugLine& line : lines)
        EXPECT_LT(glm::length(line.to - line.from), 1.01f);
}

}  // namespace
