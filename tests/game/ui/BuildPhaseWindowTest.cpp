// The build phase window on the shipped templates, driven by touches: the offer, dragging
// weapons onto the chopper or off it, the start and reset buttons, the tutorial finger,
// the rebuild's stolen weapons and a cancelled touch.
#include <gmock/gmock.h>

#include "BuildWindowFixture.h"
#include "engine/core/Random.h"
#include "engine/services/Localization.h"
#include "engine/services/Platform.h"
#include "game/chopper/ChopperWeapon.h"
#include "game/core/InGameEvents.h"
#include "game/settings/GameSetting.h"

namespace {

using namespace game;
using engine::Vector3;
using testing::ElementsAre;

// Adds two readings to the shared window fixture: what is attached to the player, and whether the
// start button can be used. The tests act through touches or the window's own handlers and then
// compare these with what the window shows.
class BuildPhaseWindowTest : public ui_test::BuildWindowTest {
protected:
    // Lists the weapons parented to the player in child order. That includes one still being
    // dragged or flying back, so a count of 1 does not by itself mean placed. Weapons already
    // marked for destruction are left out, since they can still be children for a moment.
    std::vector<ChopperWeapon*> WeaponsOnPlayer() const {
        std::vector<ChopperWeapon*> weapons;
        for (const engine::Transform* child : player->GetTransform().Children()) {
            if (child->GetGameObject().IsDestroyPending()) continue;
            if (auto* weapon = child->GetGameObject().GetComponent<ChopperWeapon>())
                weapons.push_back(weapon);
        }
        return weapons;
    }
    // The lock is on the button's CanvasGroup, so the button stays in place and only stops taking
    // input.
    bool StartUnlocked() {
        return Find("SafeArea/StartButton").GetComponent<engine::CanvasGroup>()->Interactable();
    }
};

TEST_F(BuildPhaseWindowTest, TheTutorialOffersAGunAndASawAndTheFingerShowsTheWayUntilTheFirstPlacement) {
    Open(true);
    EXPECT_THAT(ButtonKinds(), ElementsAre(AttachmentType::BasicGun, AttachmentType::Saw));
    EXPECT_TRUE(window->IsTutorialNavRunning());
    // It fades in on the first button, then slides onto the chopper.
    const engine::GameObject& finger = Find("SafeArea/NavFinger");
    // Taken before any time passes, as the point the finger is compared with while it fades in.
    const engine::Vector2 firstButton = CentreOf(window->Buttons()[0]->GetGameObject());
    StepSeconds(0.75f);
    EXPECT_NEAR(finger.GetComponent<engine::Image>()->Alpha(), 1.0f, 0.01f);
    EXPECT_LT(std::abs(finger.GetTransform().Position().x - firstButton.x), 2.0f);
    // About 1.65 s after opening, the finger should have reached the chopper. Its position is in
    // screen units, so the player's world position is projected before the two are compared.
    StepSeconds(0.9f);
    const engine::Vector3 tip = finger.GetTransform().Position();
    EXPECT_LT(glm::length(engine::Vector2(tip.x, tip.y) - ScreenOf(player->GetTransform().Position())), 2.0f);
    EXPECT_FALSE(StartUnlocked()) << "locked until a weapon is placed";
    EXPECT_FALSE(Shown(Find("SafeArea/ResetButton")));

    // The first placement changes several things together: the start button unlocks and begins to
    // animate, the reset button appears, and the finger goes away for good.
    DragWeapon(0, {Chip(3)});
    ASSERT_EQ(WeaponsOnPlayer().size(), 1u);
    EXPECT_EQ(WeaponsOnPlayer()[0]->AttachmentType(), AttachmentType::BasicGun);
    // The weapon has left its editing state, which tells a placed weapon from one merely held over
    // the chopper.
    EXPECT_FALSE(WeaponsOnPlayer()[0]->IsEditing());
    EXPECT_TRUE(StartUnlocked());
    EXPECT_TRUE(Find("SafeArea/StartButton").GetComponent<FunctionalButton>()->IsAnimating());
    EXPECT_TRUE(Shown(Find("SafeArea/ResetButton")));
    EXPECT_FALSE(window->IsTutorialNavRunning());
    EXPECT_FALSE(Shown(window->Buttons()[0]->GetGameObject())) << "a placed weapon's button stays hidden";

    // Two frames are stepped after the reset so that the weapons are really gone and the buttons
    // updated.
    window->OnClickResetAttachmentsButton();
    StepFrames(2);
    EXPECT_TRUE(WeaponsOnPlayer().empty());
    EXPECT_FALSE(StartUnlocked());
    EXPECT_FALSE(window->IsTutorialNavRunning()) << "the hint does not come back after a reset";
}

TEST_F(BuildPhaseWindowTest, AWeaponDroppedOffTheChopperFliesBackToWhereTheDragBeganAndItsButtonReturns) {
    Open(false, 3);
    // Read before the press, because the button is hidden while its weapon is out, and needed
    // again for the return point and the final place.
    const engine::Vector2 buttonAt = CentreOf(window->Buttons()[1]->GetGameObject());
    PressButton(1);
    EXPECT_FALSE(Shown(window->Buttons()[1]->GetGameObject()));
    EXPECT_TRUE(window->IsEditing());
    SlideTo(FingerFor(AwayFromChopper()));
    Release();
    EXPECT_FALSE(window->IsEditing()) << "another button may be pressed while it flies back";
    // The weapon is still a child of the player during the flight, although it was never placed.
    ASSERT_EQ(WeaponsOnPlayer().size(), 1u);
    // A handle can be tested after its object is destroyed, so the check below fails cleanly if
    // the weapon vanished too early.
    const engine::Handle<engine::Transform> flying(&WeaponsOnPlayer()[0]->GetTransform());
    StepSeconds(0.22f);  // with the release's two frames, about 0.25 s of the 0.3 s flight
    ASSERT_TRUE(flying);
    // Back at the point under the finger where the drag began, in the player's plane.
    Vector3 began = camera->ScreenToWorldPoint(
        {buttonAt.x, buttonAt.y,
         glm::length(camera->GetTransform().Position() - player->GetTransform().Position())});
    // The screen point was projected at the camera's full distance to the player, which need not
    // land on the player's plane when the button is off centre. Setting z puts it there.
    began.z = player->GetTransform().Position().z;
    // About five sixths of the flight is over, so the weapon should be almost home, but it must
    // not have been removed yet.
    EXPECT_LT(glm::length(flying->Position() - began), 0.03f);
    // This takes the time to about 0.35 s, past the end of the 0.3 s flight, when the weapon goes
    // and the button comes back.
    StepSeconds(0.1f);
    EXPECT_TRUE(WeaponsOnPlayer().empty());
    EXPECT_TRUE(Shown(window->Buttons()[1]->GetGameObject()));
    EXPECT_EQ(CentreOf(window->Buttons()[1]->GetGameObject()), buttonAt) << "in its old place";
    EXPECT_FALSE(StartUnlocked());
}

TEST_F(BuildPhaseWindowTest, AQuickTapOnAButtonGivesTheWeaponBackWhereItAppeared) {
    Open(false, 3);
    const engine::Vector2 at = CentreOf(window->Buttons()[0]->GetGameObject());
    // Both touches are queued with no frame between them, so the weapon is released before it has
    // been dragged at all.
    Touch(engine::TouchAction::Down, at.x, at.y);
    Touch(engine::TouchAction::Up, at.x, at.y);  // the release shows a frame after the press
    StepFrames(3);
    ASSERT_EQ(WeaponsOnPlayer().size(), 1u);
    const Vector3 shown = WeaponsOnPlayer()[0]->GetTransform().Position();
    // Still inside the 0.3 s return, so the weapon must exist and must not have moved. The second
    // 0.2 s carries it past the end.
    StepSeconds(0.2f);
    ASSERT_EQ(WeaponsOnPlayer().size(), 1u);
    EXPECT_LT(glm::length(WeaponsOnPlayer()[0]->GetTransform().Position() - shown), 0.01f)
        << "no flight to a return point never taken";
    StepSeconds(0.2f);
    EXPECT_TRUE(WeaponsOnPlayer().empty());
    EXPECT_TRUE(Shown(window->Buttons()[0]->GetGameObject()));
    EXPECT_FALSE(window->IsEditing());
}

TEST_F(BuildPhaseWindowTest, AWeaponOverTwoChipsStaysValidWhenItLeavesOneOfThem) {
    Open(false, 3);
    // Halfway between the two chips, so the weapon touches both at once.
    const Vector3 between = (Chip(3) + Chip(5)) * 0.5f;
    PressButton(0);
    SlideTo(FingerFor(between));
    // Using at() makes a missing weapon throw here instead of reading past the end of an empty
    // list.
    auto* weapon = WeaponsOnPlayer().at(0);
    EXPECT_EQ(weapon->OverlappingBodyCount(), 2);
    EXPECT_TRUE(weapon->IsValidPlacement());
    EXPECT_TRUE(weapon->GetOutline()->Enabled()) << "the placement highlight";
    // Slightly below chip 5, far enough to leave the other chip. The overlap falls from 2 to 1 and
    // the placement stays valid, so leaving one body must not be taken as leaving the chopper.
    SlideTo(FingerFor(Chip(5) + Vector3(0.0f, -0.1f, 0.0f)));
    EXPECT_EQ(weapon->OverlappingBodyCount(), 1);
    EXPECT_TRUE(weapon->IsValidPlacement());
    Release();
    // Longer than a return flight, so a weapon that had been sent back would be gone by now.
    StepSeconds(0.4f);
    ASSERT_EQ(WeaponsOnPlayer().size(), 1u) << "placed, not sent back";
    EXPECT_TRUE(StartUnlocked());
}

// A cancelled touch ends the drag as a release would, placing or returning by the same rule.
TEST_F(BuildPhaseWindowTest, ACancelledTouchEndsTheDragLikeARelease) {
    engine::Platform::SetCurrent(engine::RuntimePlatform::Android);
    // Both outcomes are checked with the same steps. Over the chopper the weapon stays, start
    // unlocks and the button is hidden; away from it all three are reversed.
    for (const bool overChopper : {true, false}) {
        Open(false, 3);
        PressButton(0);
        SlideTo(FingerFor(overChopper ? Chip(3) : AwayFromChopper()));
        // The argument ends the touch with a cancel instead of a normal release.
        Release(true);
        EXPECT_FALSE(window->IsEditing());
        StepSeconds(0.4f);
        EXPECT_EQ(WeaponsOnPlayer().size(), overChopper ? 1u : 0u);
        EXPECT_EQ(StartUnlocked(), overChopper);
        EXPECT_EQ(Shown(window->Buttons()[0]->GetGameObject()), !overChopper);
        // A later touch elsewhere no longer moves anything.
        Touch(engine::TouchAction::Down, 10, 10);
        // A drag still tied to the cancelled touch would follow this new one to the corner and
        // change the number of weapons.
        StepFrames(3);
        Touch(engine::TouchAction::Up, 10, 10);
        StepFrames(2);
        EXPECT_EQ(WeaponsOnPlayer().size(), overChopper ? 1u : 0u);
        // The window is closed so that the second pass starts from a new offer.
        Close();
    }
}

TEST_F(BuildPhaseWindowTest, ResetTakesBackEveryWeaponAndStartKeepsThePlacedOnes) {
    Open(false, 3);
    // Two of the three weapons are placed, so the reset must bring back two hidden buttons and
    // leave the unused one showing.
    DragWeapon(0, {Chip(2)});
    DragWeapon(2, {Chip(4)});
    ASSERT_EQ(WeaponsOnPlayer().size(), 2u);
    window->OnClickResetAttachmentsButton();
    StepFrames(2);
    EXPECT_TRUE(WeaponsOnPlayer().empty());
    for (const AttachmentButton* button : window->Buttons())
        EXPECT_TRUE(Shown(button->GetGameObject()));
    EXPECT_FALSE(Shown(Find("SafeArea/ResetButton")));
    EXPECT_FALSE(StartUnlocked());

    DragWeapon(1, {Chip(3)});
    // The event counter keeps running, so the value before the press is kept and the check is for
    // one more.
    const int presses = InGameEvents::RaiseCount(GameEventType::LevelStartButtonPressed);
    // Pressed through the button component, which also proves that it is connected to the window.
    // The weapon placed just before is needed, as the button is locked without one.
    Find("SafeArea/StartButton").GetComponent<engine::Button>()->Press();
    StepFrames(2);
    EXPECT_EQ(InGameEvents::RaiseCount(GameEventType::LevelStartButtonPressed), presses + 1);
    EXPECT_TRUE(window->Buttons().empty()) << "the unused buttons go with the rest";
    EXPECT_EQ(WeaponsOnPlayer().size(), 1u) << "the placed weapon stays on the chopper";
    // Once pressed, the button locks again even though a weapon is placed, so the level cannot be
    // started twice.
    EXPECT_FALSE(StartUnlocked());
    EXPECT_FALSE(Shown(Find("SafeArea/ResetButton")));
}

TEST_F(BuildPhaseWindowTest, TheRebuildOffersExactlyTheStolenWeaponsInOrder) {
    Open(false, 3);
    DragWeapon(0, {Chip(3)});
    // Ends the first build phase. The stolen weapons are reported while the window is away, and
    // the event for the last start position then opens the rebuild with them.
    window->OnClickStartButton();
    StepFrames(2);
    window->AddStolenWeapon(AttachmentType::UpwardGun);
    window->AddStolenWeapon(AttachmentType::Saw);
    InGameEvents::Trigger(GameEventType::PlayerReachLastStartPos);
    // Leaves time for the window to appear fully; its alpha is checked to be 1 further down.
    StepSeconds(0.6f);
    EXPECT_THAT(ButtonKinds(), ElementsAre(AttachmentType::UpwardGun, AttachmentType::Saw));
    EXPECT_TRUE(Shown(Find("SafeArea/BossCaption")));
    EXPECT_FALSE(Shown(Find("SafeArea/LevelCaption")));
    EXPECT_FALSE(StartUnlocked()) << "a stolen weapon must be placed first";
    EXPECT_FALSE(window->IsTutorialNavRunning());
    EXPECT_EQ(window->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);

    // Places the saw and leaves the upward gun. Together with the gun from the first phase that
    // makes 2 weapons, and one of the two stolen ones is enough to unlock the start.
    DragWeapon(1, {Chip(5)});
    EXPECT_EQ(WeaponsOnPlayer().size(), 2u);
    EXPECT_TRUE(StartUnlocked());
}

// The caption asking for a drag stays while something is left to place: through a drag
// and a weapon sent back, gone with the last placement, back with a reset, and in the
// rebuild only while stolen weapons wait.
TEST_F(BuildPhaseWindowTest, TheDragCaptionShowsOnlyWhileAWeaponIsLeftToPlace) {
    Open(false, 3);
    const engine::GameObject& hint = Find("SafeArea/DragHint");
    EXPECT_TRUE(Shown(hint));
    DragWeapon(0, {Chip(2)});
    DragWeapon(1, {Chip(3)});
    EXPECT_TRUE(Shown(hint)) << "one weapon is still offered";
    // Dropped away from the chopper, so after the return flight its button is offered again and
    // the same index can be pressed below.
    DragWeapon(2, {AwayFromChopper()});
    StepSeconds(0.4f);
    EXPECT_TRUE(Shown(hint)) << "a weapon sent back is still to place";
    // Press, slide and release are done separately here so that the caption can be checked in the
    // middle of the drag.
    PressButton(2);
    SlideTo(FingerFor(Chip(4)));
    EXPECT_TRUE(Shown(hint)) << "not placed yet while it is dragged";
    Release();
    // The counter and the caption must agree: with all three weapons placed nothing is left, and
    // the caption goes.
    EXPECT_EQ(window->WeaponsLeftToPlace(), 0);
    EXPECT_FALSE(Shown(hint));

    window->OnClickResetAttachmentsButton();
    StepFrames(2);
    EXPECT_TRUE(Shown(hint));
    // Only one of three weapons is placed before the start, so the caption disappears here because
    // the phase ended, not because nothing was left.
    DragWeapon(0, {Chip(2)});
    window->OnClickStartButton();
    StepFrames(2);
    EXPECT_FALSE(Shown(hint));

    // With one stolen weapon the caption comes back, and placing that weapon removes it again.
    window->AddStolenWeapon(AttachmentType::Saw);
    InGameEvents::Trigger(GameEventType::PlayerReachLastStartPos);
    StepSeconds(0.6f);
    EXPECT_TRUE(Shown(hint)) << "the rebuild has a weapon to place";
    DragWeapon(0, {Chip(5)});
    EXPECT_FALSE(Shown(hint));
}

TEST_F(BuildPhaseWindowTest, ARebuildWithNothingStolenAsksForNoDrag) {
    Open(false, 3);
    DragWeapon(0, {Chip(3)});
    window->OnClickStartButton();
    StepFrames(2);
    InGameEvents::Trigger(GameEventType::PlayerReachLastStartPos);
    StepSeconds(0.6f);
    EXPECT_FALSE(Shown(Find("SafeArea/DragHint")));
    // With nothing stolen there is nothing to place, so the start is open from the beginning. A
    // rebuild with stolen weapons starts locked.
    EXPECT_TRUE(StartUnlocked());
}

TEST_F(BuildPhaseWindowTest, OrdinaryAndCreativeLevelsOfferTheirOwnRows) {
    // A fixed seed makes the ordinary level's random draw the same in every run.
    engine::Random::InitState(7);
    Open(false, 3);
    EXPECT_EQ(window->Buttons().size(), 3u);
    EXPECT_FALSE(window->IsTutorialNavRunning());
    Close();

    // Set before opening, because the window picks its row as it opens. Opening as the tutorial as
    // well shows that creative mode wins: the row is its own and no finger appears.
    GameSetting::General()->SetIsCreative(true);
    Open(true);
    EXPECT_THAT(ButtonKinds(),
                ElementsAre(AttachmentType::GatlingGun, AttachmentType::GatlingGun, AttachmentType::Saw));
    EXPECT_FALSE(window->IsTutorialNavRunning()) << "no hint in creative mode";
    DragWeapon(2, {Chip(3)});
    EXPECT_TRUE(StartUnlocked());
    EXPECT_FALSE(Shown(Find("SafeArea/ResetButton"))) << "never a reset button";
    // Even with a weapon reported stolen, the event that starts a rebuild in an ordinary level
    // must not bring up the boss caption in creative mode.
    window->OnClickStartButton();
    window->AddStolenWeapon(AttachmentType::BasicGun);
    InGameEvents::Trigger(GameEventType::PlayerReachLastStartPos);
    StepFrames(2);
    EXPECT_FALSE(Shown(Find("SafeArea/BossCaption")));
}

TEST_F(BuildPhaseWindowTest, TheEnemyPictureRendersOnlyWhileTheWindowShows) {
    Open(false, 3);
    const engine::GameObject& picture = Find("SafeArea/EnemyPreview");
    EXPECT_TRUE(Shown(picture));
    // The picture must show the very texture that the preview camera draws into, so the two
    // pointers are compared.
    EXPECT_EQ(picture.GetComponent<engine::RawImage>()->Texture(), preview->RenderTexture());
    auto* previewCamera = preview->GetGameObject().GetComponent<engine::Camera>();
    EXPECT_TRUE(previewCamera->Enabled());
    // Raised directly, without a press, because the preview camera has to follow the event and not
    // the button.
    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
    StepFrames(1);
    EXPECT_FALSE(previewCamera->Enabled());
    // The event for the rebuild turns the camera on again, so the switch works both ways.
    InGameEvents::Trigger(GameEventType::PlayerReachLastStartPos);
    StepSeconds(0.6f);
    EXPECT_TRUE(previewCamera->Enabled()) << "the rebuild shows the boss to come";
}

TEST_F(BuildPhaseWindowTest, TheLevelCaptionCountsFromOneInTheCurrentLanguage) {
    // The caption shows the number of cleared levels plus one: 4 cleared gives Level 5, and none
    // gives Niveau 1.
    for (const auto& [language, clearCount, expected] :
         std::vector<std::tuple<const char*, int, const char*>>{{"English", 4, "Level 5"},
                                                                {"French", 0, "Niveau 1"}}) {
        // The language is chosen before the window opens, so the caption is written in it. An
        // unknown language stops the test here and not at a confusing text comparison.
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
        // With no level cleared the window opens as the tutorial, so the French row covers the
        // caption in that case too.
        Open(clearCount == 0, clearCount);
        EXPECT_EQ(Find("SafeArea/LevelCaption").GetComponent<engine::Text>()->GetText(), expected);
        Close();
    }
}

}  // namespace
