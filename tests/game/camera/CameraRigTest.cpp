// The camera rig: which set of cameras it works with, which camera is live after each
// event and how long the blend to it takes, and what the target groups frame.
#include <gmock/gmock.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/physics/Collider.h"
#include "game/camera/CameraRigController.h"
#include "game/chopper/FieldSetter.h"
#include "game/core/InGameEvents.h"
#include "game/settings/GameSetting.h"
#include "support/game/CombatantFixture.h"

namespace {

using namespace engine;
using combatant_test::CombatantTest;
using game::GameEventType;
using game::InGameEvents;

// The tests load an arena with the rig in it, raise game events and then read the rig, the brain
// and the target groups to see how they answered. Settings that choose between camera sets must be
// in place before LoadArena, and _rig is read only after it. Events take effect on the live view a
// frame later, which is why ExpectSwitch steps before it looks.
class CameraRigTest : public CombatantTest {
protected:
    // The rig is placed before the first frame, so it is already in the scene when the arena
    // starts running.
    void BeforeFirstFrame() override {
        _rig = Instantiate(*Resources::Load<GameObject>("Camera/TestRig"))
                   ->GetComponent<game::CameraRigController>();
    }
    CameraBrain& Brain() { return *FindObjectOfType<CameraBrain>(); }
    // The path is relative to the rig and includes the set, as in "Prod/PlayerCam". It must name
    // an object that carries a VirtualCamera, because the result is dereferenced at once.
    VirtualCamera& Cam(const char* path) {
        return *_rig->GetTransform().Find(path)->GetGameObject().GetComponent<VirtualCamera>();
    }
    // Unlike the cameras, the groups are found directly under the rig, without a set name in
    // front.
    TargetGroup& Group(const char* name) {
        return *_rig->GetTransform().Find(name)->GetGameObject().GetComponent<TargetGroup>();
    }
    // The live camera once the brain has seen the change, and the blend it started.
    void ExpectSwitch(VirtualCamera* cam, float blendSeconds) {
        StepFrames(1);
        EXPECT_EQ(Brain().ActiveVirtualCamera(), cam);
        EXPECT_EQ(Brain().DefaultBlend()._style, CameraBlendStyle::EaseInOut);
        EXPECT_FLOAT_EQ(Brain().DefaultBlend()._time, blendSeconds);
        // Exactly one of the four working cameras may be active. Checking all of them catches a
        // switch that turns the new camera on but leaves the old one on too.
        for (VirtualCamera* working :
             {_rig->BuildPhaseCam(), _rig->BattleCam(), _rig->PlayerCam(), _rig->EnemyCam()})
            EXPECT_EQ(working->GetGameObject().ActiveSelf(), working == cam)
                << working->GetGameObject().Name();
        // A time of 0 means a cut, which has no running blend to measure.
        if (blendSeconds > 0.0f) {
            EXPECT_TRUE(Brain().IsBlending());
            EXPECT_FLOAT_EQ(Brain().ActiveBlend().Duration(), blendSeconds);
        }
    }
    game::CameraRigController* _rig = nullptr;
};

TEST_F(CameraRigTest, TheGeneralSettingsPickTheSetAndTheBuildViewIsCutTo) {
    for (const bool creative : {false, true}) {
        // The choice is made before LoadArena, since the rig is expected to have picked its set by
        // the time the load is done.
        game::GameSetting::General()->SetIsCreative(creative);
        LoadArena();
        const char* chosen = creative ? "Creative" : "Prod";
        const char* other = creative ? "Prod" : "Creative";
        for (const char* cam : {"BuildPhaseCam", "BattleCam", "PlayerCam", "EnemyCam"}) {
            EXPECT_FALSE(Cam((std::string(other) + "/" + cam).c_str()).GetGameObject().ActiveSelf())
                << other << cam;
        }
        // Addresses are compared, so a camera of the same name in the other set would not pass.
        EXPECT_EQ(_rig->BuildPhaseCam(), &Cam((std::string(chosen) + "/BuildPhaseCam").c_str()));
        EXPECT_EQ(Brain().ActiveVirtualCamera(), _rig->BuildPhaseCam());
        EXPECT_FALSE(Brain().IsBlending()) << "a cut";
        EXPECT_NE(_rig->ImpulseSource(), nullptr);
    }
    // The setting outlives the arena, as the loop itself relies on, so it is put back for the
    // tests that follow.
    game::GameSetting::General()->SetIsCreative(false);
}

TEST_F(CameraRigTest, TheLiveCameraFollowsTheLevelsCourse) {
    LoadArena();
    EXPECT_EQ(Raised(GameEventType::SuccessCameraInit), 1);
    game::Chopper& player = *Player().Chopper();
    EXPECT_EQ(_rig->PlayerCam()->Follow(), &player.Cockpit()->GetTransform());
    EXPECT_EQ(_rig->PlayerCam()->LookAt(), &player.Cockpit()->GetTransform());
    // This must stop the test on failure, because the next lines read member 0.
    ASSERT_EQ(Group("BuildGroup").MemberCount(), 1);
    EXPECT_EQ(Group("BuildGroup").Member(0)._target.Get(), &Player().GetTransform());
    EXPECT_FLOAT_EQ(Group("BuildGroup").Member(0)._radius,
                    static_cast<float>(player.CameraTargetGroupRadius()));

    ShowEnemy();
    EXPECT_EQ(_rig->EnemyCam()->Follow(), &Enemy().Chopper()->Cockpit()->GetTransform());
    // This entry has weight 0.5 and radius 9, unlike the values expected later. If starting a
    // phase did not clear the group, the count of 2 and the weight of 1 checked at the end would
    // not both hold.
    Group("BattleGroup").AddMember(Enemy().GetTransform(), 0.5f, 9.0f);  // left over from before

    struct Step {
        GameEventType event;
        VirtualCamera* cam;
        float blendSeconds;
    };
    // Every step leads to a different camera from the one before, beginning from the build view,
    // so each event must start a blend. The time depends on the camera being entered: 0.5 s for
    // battle, 1.7 s for the player and 0.3 s for the build view.
    const Step course[] = {
        {GameEventType::PhaseStarted, _rig->BattleCam(), 0.5f},
        {GameEventType::PhaseEnded, _rig->PlayerCam(), 1.7f},
        {GameEventType::PhaseStarted, _rig->BattleCam(), 0.5f},
        {GameEventType::PlayerReachLastStartPos, _rig->BuildPhaseCam(), 0.3f},
        {GameEventType::PhaseStarted, _rig->BattleCam(), 0.5f},
        {GameEventType::LastPhaseEnded, _rig->PlayerCam(), 1.7f},
    };
    for (const Step& step : course) {
        InGameEvents::Trigger(step.event);
        ExpectSwitch(step.cam, step.blendSeconds);
        // Two seconds outlast the longest blend of 1.7 s, so each step begins from a settled view.
        StepSeconds(2.0f);
        EXPECT_FALSE(Brain().IsBlending());
    }
    const TargetGroup& battle = Group("BattleGroup");
    ASSERT_EQ(battle.MemberCount(), 2) << "the player and this phase's enemy, nothing else";
    EXPECT_EQ(battle.Member(0)._target.Get(), &Player().GetTransform());
    EXPECT_EQ(battle.Member(1)._target.Get(), &Enemy().GetTransform());
    EXPECT_FLOAT_EQ(battle.Member(1)._weight, 1.0f);
    EXPECT_FLOAT_EQ(battle.Member(1)._radius,
                    static_cast<float>(Enemy().Chopper()->CameraTargetGroupRadius()));

    // The group held one member after loading. Raising the event again adds a second entry instead
    // of replacing the first.
    InGameEvents::Trigger(GameEventType::ChopperGenerated);
    EXPECT_EQ(Group("BuildGroup").MemberCount(), 2) << "the build group is never emptied";
}

// Between phases the player's view shows the chopper's whole framing circle: it keeps its
// authored offset for a small chopper and stands back along it for a wide one.
TEST_F(CameraRigTest, ThePlayersViewStandsBackUntilTheChoppersFramingCircleFits) {
    // Radius 1 fits the authored view and radius 8 does not, so the two passes take the two
    // branches at the end. Each loads a new arena, so no offset carries over.
    for (const int radius : {1, 8}) {
        SCOPED_TRACE(radius);
        LoadArena();
        game::Chopper& chopper = *Player().Chopper();
        ASSERT_TRUE(chopper_test::SetField(chopper, "_cameraTargetGroupRadius", radius));
        VirtualCamera& cam = *_rig->PlayerCam();
        // The authored offset is read from the loaded asset, since the camera in the scene may
        // already have been moved back.
        const Vector3 authored = Resources::Load<GameObject>("Camera/TestRig")
                                     ->GetTransform()
                                     .Find("Prod/PlayerCam")
                                     ->GetGameObject()
                                     .GetComponent<VirtualCamera>()
                                     ->FollowOffset();
        InGameEvents::Trigger(GameEventType::ChopperGenerated);
        InGameEvents::Trigger(GameEventType::PhaseEnded);
        // Four seconds are well beyond the 1.7 s blend to this camera, so the view is measured at
        // rest.
        StepSeconds(4.0f);

        const Transform& eye = cam.GetTransform();
        const Vector3 cockpit = chopper.Cockpit()->GetTransform().Position();
        // This is the tangent of half the horizontal view angle: the vertical one scaled by a 540
        // by 1170 portrait screen. With a field of view of 60 degrees it would be 0.577 * 0.4615,
        // about 0.27.
        const float halfWidth = std::tan(glm::radians(cam.FieldOfView()) * 0.5f) * 540.0f / 1170.0f;
        for (const float side : {-1.0f, 1.0f}) {
            // The inverse rotation expresses the point in the camera's own axes, with x sideways
            // and z as depth, so x / z can be compared with the tangent above. At a limit of 0.27,
            // a point 8 units to the side needs a depth of about 30.
            const Vector3 edge =
                glm::inverse(eye.Rotation()) *
                (cockpit + Vector3(side * static_cast<float>(radius), 0.0f, 0.0f) - eye.Position());
            EXPECT_LT(std::abs(edge.x) / edge.z, halfWidth) << "the circle's end on side " << side;
        }
        const float distance = glm::length(cam.FollowOffset());
        if (radius == 1) {
            EXPECT_EQ(cam.FollowOffset(), authored);
        } else {
            EXPECT_GT(distance, glm::length(authored));
            // The dot product of two unit vectors is 1 only when they point the same way, so the
            // camera may move along its authored direction but not swing around the chopper.
            EXPECT_NEAR(glm::dot(cam.FollowOffset() / distance, glm::normalize(authored)), 1.0f, 1e-5f)
                << "from the same direction";
        }
    }
}

TEST_F(CameraRigTest, ThePlayersDeathFreezesTheBattleFraming) {
    LoadArena();
    ShowEnemy();
    InGameEvents::Trigger(GameEventType::PhaseStarted);
    StepSeconds(1.0f);
    InGameEvents::Trigger(GameEventType::PlayerDeath);
    // Only the component is switched off. Its object stays active, unlike in a switch to another
    // camera, and the view holds its last position.
    EXPECT_FALSE(_rig->BattleCam()->Enabled());
    EXPECT_TRUE(_rig->BattleCam()->GetGameObject().ActiveSelf());
    const Vector3 frozen = Brain().GetTransform().Position();
    // The player is moved far away, so a camera that still framed it would visibly leave the
    // recorded position.
    Player().GetTransform().SetPosition({-20.0f, 10.0f, 0.0f});
    StepSeconds(0.5f);
    EXPECT_TRUE(Approximately(Brain().GetTransform().Position(), frozen));
}

// Pressing start switches the collider on and moves the area to its camera, but following needs a
// camera to have been given first. The event is therefore raised twice, before and after
// SetCamera.
TEST_F(CameraRigTest, TheMovableAreaFollowsItsCameraOnceTheLevelStarts) {
    LoadArena();
    auto& area = *_rig->GetTransform()
                      .Find("Prod/MovableArea")
                      ->GetGameObject()
                      .GetComponent<game::CameraMovableArea>();
    const Collider& collider = *area.GetGameObject().GetComponent<Collider>();
    EXPECT_FALSE(collider.Enabled());
    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
    EXPECT_FALSE(area.IsFollowing()) << "no camera given yet";

    VirtualCamera& cam = Cam("Prod/PlayerCam");
    cam.GetTransform().SetLocalPosition({4.0f, 5.0f, -6.0f});
    area.SetCamera(&cam);
    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
    EXPECT_TRUE(collider.Enabled());
    EXPECT_TRUE(Approximately(area.GetTransform().Position(), cam.GetTransform().Position()));
    // The area gets an x of its own, different from the camera's. After the camera moves to (9, 7,
    // -8), the expected (-3, 7, -8) shows that only y and z are followed. Both objects sit under
    // Prod, so their local positions can be compared.
    area.GetTransform().SetLocalPosition({-3.0f, 0.0f, 0.0f});
    cam.GetGameObject().SetActive(true);
    cam.SetEnabled(false);  // holds still where it is put
    cam.GetTransform().SetLocalPosition({9.0f, 7.0f, -8.0f});
    StepFrames(1);
    EXPECT_TRUE(Approximately(area.GetTransform().LocalPosition(), Vector3(-3.0f, 7.0f, -8.0f)));
}

}  // namespace
