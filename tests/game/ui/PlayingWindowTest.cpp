// The playing window on the shipped templates: the level caption, the steering hint's
// lap and fade, the stolen-weapon notice, and what creative mode leaves out.
#include <gmock/gmock.h>

#include <cmath>

#include "BuildWindowFixture.h"
#include "game/core/InGameEvents.h"
#include "game/settings/GameSetting.h"

namespace {

using namespace game;
using engine::Vector3;

// Each test opens the windows through the fixture's Open, looks parts up by path under the playing
// window, and steps time to read an animation at chosen moments. The steering hint stays hidden
// until the start event has been triggered and a frame has run, so its test calls Open, then
// StartPlay, and only then measures. Times add up from step to step, so an extra step in the
// middle of a test shifts the checks after it.
class PlayingWindowTest : public ui_test::BuildWindowTest {
protected:
    engine::GameObject& Part(const std::string& path) const {
        engine::Transform* at = playing->GetTransform().Find(path);
        EXPECT_NE(at, nullptr) << path;
        return at->GetGameObject();
    }
    void StartPlay() {
        InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
        StepFrames(1);
    }
};

TEST_F(PlayingWindowTest, TheCaptionShowsTheSameLevelAsTheBuildWindow) {
    // Open counts levels from zero while the caption counts from one, so index 6 must read as
    // "Level 7".
    Open(false, 6);
    const std::string shown = Part("SafeArea/LevelCaption").GetComponent<engine::Text>()->GetText();
    EXPECT_EQ(shown, "Level 7");
    EXPECT_EQ(shown, Find("SafeArea/LevelCaption").GetComponent<engine::Text>()->GetText());
    EXPECT_FALSE(Part("SafeArea/BossCaption").ActiveSelf());
}

TEST_F(PlayingWindowTest, TheSteeringHintTracesItsFourMarksEveryTwoSecondsThenFadesAway) {
    Open(false, 3);
    engine::GameObject& hint = Part("SafeArea/SteeringHint");
    EXPECT_FALSE(hint.ActiveSelf()) << "hidden until play starts";
    StartPlay();
    ASSERT_TRUE(hint.ActiveSelf());
    const engine::Transform& finger = Part("SafeArea/SteeringHint/Finger").GetTransform();
    const std::vector<engine::Transform*> marks =
        Part("SafeArea/SteeringHint/Path").GetTransform().Children();
    ASSERT_EQ(marks.size(), 4u);
    // The diamond's sides are equal, so a quarter lap reaches the next mark.
    for (int quarter = 1; quarter <= 4; ++quarter) {
        StepSeconds(0.5f);
        // The remainder closes the lap: quarters 1, 2 and 3 end on marks 1, 2 and 3, and quarter 4
        // ends on mark 0, where the finger began. Four steps of 0.5 s make the 2 s lap.
        const Vector3 expected = marks[static_cast<size_t>(quarter % 4)]->Position();
        EXPECT_LT(glm::length(finger.Position() - expected), 6.0f)
            << "quarter " << quarter;  // a frame of travel
    }
    auto* group = hint.GetComponent<engine::CanvasGroup>();
    // The lap above already used 2 s, so the three alpha checks fall at about 3.9, 5.0 and 6.1 s
    // after the start: still full, half faded, and gone.
    StepSeconds(1.9f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    StepSeconds(1.1f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.05f);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(PlayingWindowTest, TheStolenWeaponNoticePopsInHoldsAndLeavesTheBurstWhereItStarted) {
    Open(false, 3);
    StartPlay();
    engine::GameObject& notice = Part("SafeArea/StolenWeapon");
    const engine::Transform& burst = Part("SafeArea/StolenWeapon/Burst").GetTransform();
    // The angle is kept from before the first showing, because the last check compares against it
    // once the notice has hidden itself.
    const float burstStart = burst.LocalEulerAngles().z;
    EXPECT_FALSE(notice.ActiveSelf());
    playing->ShowStoleWeaponUI(AttachmentType::Saw);
    EXPECT_EQ(Part("SafeArea/StolenWeapon/Weapon").GetComponent<engine::Image>()->GetSprite(),
              GameSetting::Attachment()->GetInfo(AttachmentType::Saw).ButtonImage());
    ASSERT_TRUE(notice.ActiveSelf());
    EXPECT_FLOAT_EQ(notice.GetTransform().LocalScale().x, 0.0f);
    // The checks fall at about 0.26, 1.26, 2.16 and 2.46 s after the call: just popped in,
    // turning, still held, and hidden again.
    StepSeconds(0.26f);
    EXPECT_NEAR(notice.GetTransform().LocalScale().x, 1.0f, 0.01f);
    StepSeconds(1.0f);
    EXPECT_GT(std::abs(burst.LocalEulerAngles().z - burstStart), 10.0f) << "the burst turns";
    StepSeconds(0.9f);
    EXPECT_NEAR(notice.GetTransform().LocalScale().x, 1.0f, 0.01f) << "held for 2 s";
    StepSeconds(0.3f);
    EXPECT_FALSE(notice.ActiveSelf());
    EXPECT_NEAR(burst.LocalEulerAngles().z, burstStart, 0.01f);
}

TEST_F(PlayingWindowTest, CreativeModeShowsNeitherHintNorNotice) {
    GameSetting::General()->SetIsCreative(true);
    Open(false, 3);
    StartPlay();
    // Both triggers that show these parts in the tests above are fired here too, so their absence
    // comes from the mode and not from a missing call.
    playing->ShowStoleWeaponUI(AttachmentType::BasicGun);
    StepFrames(2);
    EXPECT_FALSE(Part("SafeArea/SteeringHint").ActiveSelf());
    EXPECT_FALSE(Part("SafeArea/StolenWeapon").ActiveSelf());
}

}  // namespace
