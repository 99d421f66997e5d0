// Virtual cameras: which one is shown, blends between them, framing of targets and
// groups, damping and shakes.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/ImpulseSource.h"
#include "engine/vcam/TargetGroup.h"
#include "engine/vcam/VcamSystem.h"
#include "engine/vcam/VirtualCamera.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class VcamTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* object = GetEngine().CreateGameObject("Main Camera");
        camera = object->AddComponent<Camera>();
        brain = object->AddComponent<CameraBrain>();
    }

    VirtualCamera* MakeVcam(const char* name, const Vector3& position, float fieldOfView) {
        GameObject* object = GetEngine().CreateGameObject(name);
        object->GetTransform().SetPosition(position);
        VirtualCamera* vcam = object->AddComponent<VirtualCamera>();
        vcam->SetFieldOfView(fieldOfView);
        return vcam;
    }

    Vector3 CameraPosition() const { return camera->GetTransform().Position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(VcamTest, BlendEasesInAndOutAndLandsOnTheTargetAtItsEnd) {
    VirtualCamera* from = MakeVcam("From", {0, 0, 0}, 40);
    VirtualCamera* to = MakeVcam("To", {10, 0, 0}, 60);
    to->GetGameObject().SetActive(false);
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), from);
    EXPECT_FALSE(brain->IsBlending());  // the first camera is a cut

    brain->SetDefaultBlend(CameraBlendStyle::EaseInOut, 0.5f);
    from->GetGameObject().SetActive(false);
    to->GetGameObject().SetActive(true);
    StepFrames(1);  // the switch: still where the blend starts
    EXPECT_EQ(brain->ActiveVirtualCamera(), to);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(CameraPosition().x, 0.0f, 1e-5f);

    StepFrames(6);  // a fifth of the time: ease-in keeps it well behind a linear blend
    EXPECT_NEAR(CameraPosition().x, 10.0f * (0.04f * (3.0f - 0.4f)), 1e-3f);
    StepFrames(9);  // half the time: half the way, both for the pose and the lens
    EXPECT_NEAR(CameraPosition().x, 5.0f, 1e-3f);
    EXPECT_NEAR(camera->FieldOfView(), 50.0f, 1e-3f);
    StepFrames(14);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_GT(CameraPosition().x, 9.9f);  // ease-out: the last frames creep in
    StepFrames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(camera->FieldOfView(), 60.0f);
}

TEST_F(VcamTest, BlendInterruptedHalfWayStartsAgainFromWhereTheViewIs) {
    VirtualCamera* a = MakeVcam("A", {0, 0, 0}, 60);
    StepFrames(1);
    brain->SetDefaultBlend(CameraBlendStyle::Linear, 1.0f);
    VirtualCamera* b = MakeVcam("B", {10, 0, 0}, 60);
    StepFrames(31);  // half way to B
    EXPECT_NEAR(CameraPosition().x, 5.0f, 1e-3f);
    b->GetGameObject().SetActive(false);  // back to A, which is still live
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_NEAR(CameraPosition().x, 5.0f, 1e-3f);
    StepFrames(30);
    EXPECT_NEAR(CameraPosition().x, 2.5f, 1e-3f);
}

TEST_F(VcamTest, HighestPriorityWinsThenTheLastActivatedAndZeroTimeCuts) {
    brain->SetDefaultBlend(CameraBlendStyle::EaseInOut, 0.0f);
    VirtualCamera* low = MakeVcam("Low", {1, 0, 0}, 60);
    VirtualCamera* high = MakeVcam("High", {2, 0, 0}, 60);
    high->SetPriority(20);
    VirtualCamera* late = MakeVcam("Late", {3, 0, 0}, 60);
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    high->SetEnabled(false);  // a disabled camera is not live even on an active object
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), late);
    EXPECT_EQ(CameraPosition(), Vector3(3, 0, 0));
    low->GetGameObject().SetActive(false);
    low->GetGameObject().SetActive(true);
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), Vector3(1, 0, 0));

    low->GetGameObject().SetActive(false);
    late->GetGameObject().SetActive(false);
    StepFrames(1);  // nothing live: the camera stays put
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(CameraPosition(), Vector3(1, 0, 0));
}

TEST_F(VcamTest, TargetGroupFramesItsBoundingSphereInTheNarrowerViewAngle) {
    Screen::SetSize(540, 1170);
    GameObject* left = GetEngine().CreateGameObject("Left");
    left->GetTransform().SetPosition({-3, 1, 0});
    GameObject* right = GetEngine().CreateGameObject("Right");
    right->GetTransform().SetPosition({3, 1, 0});
    GameObject* ignored = GetEngine().CreateGameObject("Ignored");
    ignored->GetTransform().SetPosition({50, 0, 0});
    TargetGroup* group = GetEngine().CreateGameObject("Group")->AddComponent<TargetGroup>();
    group->AddMember(left->GetTransform(), 1.0f, 1.0f);
    group->AddMember(right->GetTransform(), 1.0f, 1.0f);
    group->AddMember(ignored->GetTransform(), 0.0f, 1.0f);  // weight 0: not framed

    const BoundingSphere sphere = group->Sphere();
    EXPECT_TRUE(Approximately(sphere.center, Vector3(0, 1, 0)));
    EXPECT_FLOAT_EQ(sphere.radius, 4.0f);

    VirtualCamera* vcam = MakeVcam("Battle", {0, 0, 0}, 45);
    vcam->GetTransform().SetRotation(Euler({10, 0, 0}));  // a little from above
    vcam->SetBody(CameraBody::Framing);
    vcam->SetGroupFramingSize(0.8f);
    vcam->SetFollow(&group->GetTransform());
    StepFrames(1);

    // The centre sits mid-screen and the sphere spans 80% of the narrow (horizontal) view.
    const Vector3 centre = camera->WorldToViewportPoint(sphere.center);
    EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
    const float distance = glm::length(CameraPosition() - sphere.center);
    const float halfWidthTan = std::tan(0.5f * 45.0f * DEG_TO_RAD) * camera->Aspect();
    EXPECT_NEAR(std::asin(sphere.radius / distance), std::atan(0.8f * halfWidthTan), 1e-4f);
    for (const float x : {-4.0f, 4.0f}) {
        const Vector3 edge = camera->WorldToViewportPoint({x, 1, 0});
        EXPECT_GT(edge.x, 0.1f - 1e-3f);
        EXPECT_LT(edge.x, 0.9f + 1e-3f);
    }

    // Removing a member reframes on the one left, last member first as the rig does it.
    group->RemoveMember(ignored->GetTransform());
    group->RemoveMember(right->GetTransform());
    EXPECT_EQ(group->MemberCount(), 1);
    EXPECT_EQ(group->FindMember(right->GetTransform()), -1);
    vcam->SetDamping({0, 0, 0});
    StepFrames(1);
    EXPECT_NEAR(camera->WorldToViewportPoint({-3, 1, 0}).x, 0.5f, 1e-4f);
    GetEngine().Destroy(left);
    StepFrames(1);
    EXPECT_TRUE(group->IsEmpty());

    // A member whose target is gone is still listed and can only be removed by its index,
    // as the rig empties its battle group last member first.
    EXPECT_EQ(group->MemberCount(), 1);
    group->RemoveMemberAt(1);  // out of range: nothing happens
    EXPECT_EQ(group->MemberCount(), 1);
    group->RemoveMemberAt(group->MemberCount() - 1);
    EXPECT_EQ(group->MemberCount(), 0);
}

TEST_F(VcamTest, FollowDampsPerCameraAxisAndLookAtAimsAtTheTarget) {
    GameObject* target = GetEngine().CreateGameObject("Target");
    VirtualCamera* vcam = MakeVcam("Follow", {0, 0, 0}, 60);
    vcam->SetBody(CameraBody::FollowOffset);
    vcam->SetFollowOffset({0, 2, -10});
    vcam->SetDamping({0, 0, 1});  // sideways at once, in depth over a second
    vcam->SetAim(CameraAim::LookAt);
    vcam->SetFollow(&target->GetTransform());
    vcam->SetLookAt(&target->GetTransform());
    StepFrames(1);  // a fresh camera snaps to its pose
    EXPECT_TRUE(Approximately(CameraPosition(), Vector3(0, 2, -10)));

    target->GetTransform().SetPosition({4, 0, 0});
    StepFrames(1);
    EXPECT_NEAR(CameraPosition().x, 4.0f, 1e-3f);  // close to the camera's right axis
    target->GetTransform().SetPosition({4, 0, 6});
    StepFrames(1);
    EXPECT_LT(CameraPosition().z, -5.0f);
    EXPECT_GT(CameraPosition().z, -10.0f);
    StepSeconds(1.0f);
    EXPECT_NEAR(CameraPosition().z, -4.0f, 0.1f);  // 99% of the gap gone after the damping time
    const Vector3 toTarget = glm::normalize(Vector3(4, 0, 6) - CameraPosition());
    EXPECT_GT(glm::dot(camera->GetTransform().Forward(), toTarget), 0.9999f);
}

TEST_F(VcamTest, ShakeMovesTheCameraForItsDurationUnlessTheSourceIsDisabled) {
    MakeVcam("Still", {0, 0, 0}, 60);
    ImpulseSource* source = GetEngine().CreateGameObject("Shake")->AddComponent<ImpulseSource>();
    source->SetEnabled(false);
    source->GenerateImpulse();
    EXPECT_EQ(GetEngine().GetSystem<VcamSystem>()->ActiveImpulseCount(), 0);

    source->SetEnabled(true);
    source->GenerateImpulse({0, -1, 0});
    float largest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        StepFrames(1);
        EXPECT_NEAR(CameraPosition().x, 0.0f, 1e-6f);  // along the shake's direction only
        largest = std::max(largest, std::abs(CameraPosition().y));
    }
    EXPECT_GT(largest, 0.5f);
    EXPECT_LE(largest, 1.0f + 1e-5f);
    StepSeconds(1.0f);
    EXPECT_EQ(GetEngine().GetSystem<VcamSystem>()->ActiveImpulseCount(), 0);
    EXPECT_EQ(CameraPosition(), Vector3(0, 0, 0));
}

TEST_F(VcamTest, ARigAuthoredInContentFramesItsGroupWithItsLens) {
    GetEngine().LoadSceneNow("VcamRig");
    StepFrames(1);
    Camera* main = Camera::Main();
    ASSERT_NE(main, nullptr);
    const CameraBrain* rigBrain = main->GetGameObject().GetComponent<CameraBrain>();
    EXPECT_EQ(rigBrain->DefaultBlend()._style, CameraBlendStyle::Linear);
    VirtualCamera* battle = GameObject::Find("BattleCam")->GetComponent<VirtualCamera>();
    EXPECT_EQ(rigBrain->ActiveVirtualCamera(), battle);  // priority 11 over 10
    EXPECT_EQ(main->FieldOfView(), 45.0f);
    EXPECT_EQ(main->FarClipPlane(), 500.0f);
    EXPECT_NEAR(main->WorldToViewportPoint({0, 0, 0}).x, 0.5f, 1e-4f);
    EXPECT_EQ(GameObject::Find("Group")->GetComponent<TargetGroup>()->Sphere().radius, 5.0f);

    battle->SetEnabled(false);
    StepFrames(16);  // 0.25 s: the linear blend to the player camera is over
    EXPECT_FALSE(rigBrain->IsBlending());
    EXPECT_TRUE(Approximately(main->GetTransform().Position(), Vector3(-3, 3, -9)));
}

}  // namespace
