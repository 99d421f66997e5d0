// The end-of-level windows and the settings popup on the shipped UI root: the reward's
// credit, count-up and payout with the reload after the last coin, the failed window's
// retry, the template windows' entries, the multiplier gauge, the settings switches and
// the version hold that unlocks the testers' tools.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "UiFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/services/Haptics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/audio/GameSounds.h"
#include "game/audio/SoundSetting.h"
#include "game/chopper/FieldSetter.h"
#include "game/core/InGameEvents.h"
#include "game/core/LoadingWindow.h"
#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"
#include "game/ui/CoinMultiplierGauge.h"
#include "game/ui/FailedWindowHandler.h"
#include "game/ui/FixedScale.h"
#include "game/ui/ResultWindowHandler.h"
#include "game/ui/SettingWindowHandler.h"
#include "game/ui/StoredCoinArea.h"
#include "game/ui/TemplateResultWindowHandler.h"
#include "game/ui/UIManager.h"

namespace {

using namespace game;
using engine::Vector2;
using engine::Vector3;

// Counts the system events raised.
class SystemEventCounter final : public engine::Component, public IEventSubscribable<SystemEventType> {
public:
    CHOPPER_COMPONENT(SystemEventCounter)
    void Awake() override { InGameEvents::Subscribe(this); }
    // Ends the subscription with the component, so that no event is delivered to a destroyed
    // object.
    void OnDestroy() override { InGameEvents::Dispose(this); }
    // The event's type is ignored: a test that expects a count of 0 or 1 therefore also fails on a
    // system event of another kind.
    void OnTriggerEvent(SystemEventType) override { ++raised; }
    int raised = 0;
};

// Each test calls OpenUi() itself, because the saved progress has to be chosen before the UI root
// is made. Find() and the helpers built on it work below that root and need it first. Reloads are
// recognised by the curtain and coin landings by the recorded haptics, so neither needs a real
// scene change or a device.
class EndWindowsTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UseShippedContent();
        UiTest::SetUp();
        // The record is shared by the whole process; impacts left from an earlier test would spoil
        // the exact counts taken by LightImpacts().
        engine::Haptics::ClearPlayed();
        // The curtain a reload lowers over the level: it starts raised out of the way.
        engine::GameObject& curtain = *engine::GameObject::Create("LoadingCurtain");
        curtainGroup = curtain.AddComponent<engine::CanvasGroup>();
        curtainGroup->SetAlpha(0.0f);
        // ReloadStarted() reads this flag, so it must begin as false. A curtain that blocked
        // raycasts could also take the taps meant for the windows.
        curtainGroup->SetBlocksRaycasts(false);
        engine::GameObject& caption = *engine::GameObject::Create("Caption");
        caption.GetTransform().SetParent(&curtain.GetTransform(), false);
        auto* captionText = caption.AddComponent<engine::Text>();
        // Inactive until both references are set, so LoadingWindow does not become active without
        // its group and text.
        curtain.SetActive(false);
        auto& loading = *curtain.AddComponent<LoadingWindow>();
        ASSERT_TRUE(chopper_test::SetReference(loading, "_canvasGroup", curtainGroup));
        ASSERT_TRUE(chopper_test::SetReference(loading, "_loadingText", captionText));
        curtain.SetActive(true);
    }
    void TearDown() override {
        // Screen size and safe area are static and the safe area test changes both, so they are
        // put back for whichever test runs next.
        engine::Screen::SetSize(540, 1170);
        engine::Screen::ClearSafeArea();
        UiTest::TearDown();
    }

    // The progress is written before the template is instantiated, because the windows take their
    // level number and balance from it. A test that opens the UI twice destroys the old root
    // first, as the member pointers follow the newest one.
    void OpenUi(int clearCount = 0, int storedCoin = 0) {
        SaveDataManager::Instance()->Data().SetClearCount(clearCount);
        SaveDataManager::Instance()->Data().SetStoredCoin(storedCoin);
        ui = engine::Instantiate(engine::Resources::Database().LoadTemplate("UI/UIManager"));
        manager = ui->GetComponent<UIManager>();
        StepFrames(2);
    }
    // The level's play begins, as at the start press: the manager builds the result window.
    void StartLevel() {
        // Needed by tests that look into the result window before asking for it to be shown.
        InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
        StepFrames(1);
    }
    // Paths start below the UI root and also reach inactive objects, which the checks for a hidden
    // reward area or button rely on.
    engine::GameObject& Find(const std::string& path) const {
        engine::Transform* at = ui->GetTransform().Find(path);
        EXPECT_NE(at, nullptr) << path;
        return at->GetGameObject();
    }
    engine::RectTransform& Rect(const std::string& path) const {
        return *Find(path).GetComponent<engine::RectTransform>();
    }
    const std::string& TextOf(const std::string& path) const {
        return Find(path).GetComponent<engine::Text>()->GetText();
    }
    // The middle of two opposite corners, used directly as a touch position.
    Vector2 CentreOf(const std::string& path) const {
        Vector3 corners[4];
        Rect(path).GetWorldCorners(corners);
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        return {centre.x, centre.y};
    }
    void Tap(const std::string& path) {
        // Measured once before the press, so both touches use the same point even if the button
        // shrinks under the finger. The frame between them lets the press be handled before the
        // release arrives.
        const Vector2 at = CentreOf(path);
        Touch(engine::TouchAction::Down, at.x, at.y);
        StepFrames(1);
        Touch(engine::TouchAction::Up, at.x, at.y);
        StepFrames(1);
    }
    bool ReloadStarted() const { return curtainGroup->BlocksRaycasts(); }  // the curtain comes down
    // Counts from the clearing in SetUp(), so it includes light impacts from any source and not
    // just those from coins.
    int LightImpacts() const {
        const auto& played = engine::Haptics::Played();
        return static_cast<int>(std::count(played.begin(), played.end(), engine::HapticKind::Light));
    }

    engine::CanvasGroup* curtainGroup = nullptr;
    engine::GameObject* ui = nullptr;
    UIManager* manager = nullptr;
};

// ---- The multiplier gauge, built in code.

TEST(CoinMultiplierGaugeZones, TheMiddleIsWorthMostAndAZoneEdgeTakesTheHigherMultiplier) {
    // The values on an edge are the telling ones: 0.6 still gives 5, 0.75 still gives 4 and 0.1
    // still gives 3. Moving slightly outward from the last of them, to 0.05, drops to 2.
    const std::vector<std::pair<float, int>> cases = {{0.5f, 5},  {0.6f, 5},  {0.35f, 4},
                                                      {0.75f, 4}, {0.85f, 3}, {0.1f, 3},
                                                      {0.0f, 2},  {1.0f, 2},  {0.05f, 2}};
    for (const auto& [progress, multiplier] : cases)
        EXPECT_EQ(CoinMultiplierGauge::MultiplierAt(progress), multiplier) << "p = " << progress;
}

// Needs neither a canvas nor touches, so it builds on the plain engine fixture and calls the gauge
// directly.
class CoinMultiplierGaugeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& dial = *engine::GameObject::Create("Gauge");
        dial.SetActive(false);
        engine::GameObject& cursor = *engine::GameObject::Create("Cursor");
        cursor.GetTransform().SetParent(&dial.GetTransform(), false);
        cursorRect = cursor.AddComponent<engine::RectTransform>();
        gauge = dial.AddComponent<CoinMultiplierGauge>();
        EXPECT_TRUE(chopper_test::SetReference(*gauge, "_cursorRect", cursorRect));
        // One object serves as both the swept rect and the pulsed image, which is why the tests
        // can read the angle and the scale from cursorRect.
        EXPECT_TRUE(chopper_test::SetReference(*gauge, "_cursorImage", cursorRect));
        dial.SetActive(true);
    }
    // The cursor's signed angle about z, in degrees.
    float Angle() const {
        // Euler angles come back as 0 to 360, so the start of the sweep at -60 reads as 300 and is
        // turned back here: 300 - 360 = -60.
        const float z = cursorRect->GetTransform().LocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    CoinMultiplierGauge* gauge = nullptr;
    engine::RectTransform* cursorRect = nullptr;
};

TEST_F(CoinMultiplierGaugeTest, TheCursorSweepsBetweenItsEndsAndReportsEachNewMultiplier) {
    EXPECT_NEAR(Angle(), -60.0f, 0.01f) << "a 120 degree sweep rests at its start";
    EXPECT_TRUE(gauge->IsStopped());
    std::vector<int> reported;
    gauge->StartCursor([&](int multiplier) { reported.push_back(multiplier); });
    // No frame has run yet, so the first report has to come from within StartCursor().
    EXPECT_THAT(reported, testing::ElementsAre(2)) << "the current multiplier at once";
    EXPECT_FALSE(gauge->IsStopped());
    float lowest = 0.0f, highest = 0.0f;
    for (int frame = 0; frame < 72; ++frame) {  // 1.2 s: across and back
        StepFrames(1);
        lowest = std::min(lowest, Angle());
        highest = std::max(highest, Angle());
    }
    EXPECT_NEAR(highest, 60.0f, 0.5f);
    EXPECT_NEAR(lowest, -60.0f, 0.5f);
    // Crossing gives 2 3 4 5 4 3 2 and coming back adds 3 4 5 4 3 2. The 2 at the far end appears
    // once, because turning around inside a zone is not a new multiplier.
    EXPECT_THAT(reported, testing::ElementsAre(2, 3, 4, 5, 4, 3, 2, 3, 4, 5, 4, 3, 2));
}

TEST_F(CoinMultiplierGaugeTest, StoppingTwiceHoldsTheCursorAndItsMultiplierAndPulsesFromRest) {
    int last = 0;
    gauge->StartCursor([&](int multiplier) { last = multiplier; });
    // Somewhere in the middle of the 0.6 s crossing, so the held angle differs from both ends.
    StepSeconds(0.27f);
    gauge->StopCursor();
    const float stoppedAt = Angle();
    const int stoppedWith = gauge->NowMultiplier();
    EXPECT_EQ(stoppedWith, last);
    StepSeconds(0.05f);
    // Comes while the first pulse is still running. If the second took the enlarged scale as its
    // base, a cursor at 1.1 would grow to about 1.27 and break the limit checked below.
    gauge->StopCursor();
    float biggest = 0.0f;
    // 20 frames are a third of a second, enough for the pulse to end; the scale must then be
    // exactly 1 again.
    for (int frame = 0; frame < 20; ++frame) {
        StepFrames(1);
        biggest = std::max(biggest, cursorRect->GetTransform().LocalScale().x);
    }
    EXPECT_TRUE(gauge->IsStopped());
    EXPECT_FLOAT_EQ(Angle(), stoppedAt);
    EXPECT_EQ(gauge->NowMultiplier(), stoppedWith);
    EXPECT_LE(biggest, 1.15f + 1e-4f) << "the second pulse does not grow on the first";
    EXPECT_FLOAT_EQ(cursorRect->GetTransform().LocalScale().x, 1.0f);
    // A missing callback is allowed. The sweep must begin at -60 and not at the held angle, so
    // after one frame the cursor is still below -50.
    gauge->StartCursor(nullptr);
    StepFrames(1);
    EXPECT_LT(Angle(), -50.0f) << "a new sweep starts from the start";
}

// ---- The result window.

TEST_F(EndWindowsTest, TheRewardIsCreditedAtTheLastPhaseWhileTheCounterKeepsTheOldBalance) {
    OpenUi(2, 120);
    StartLevel();
    // The caption shows the level being played, one more than the number of levels cleared: 2
    // gives Level 3.
    EXPECT_EQ(TextOf("ResultWindow/SafeArea/Header/Plate/LevelCaption"), "Level 3");
    InGameEvents::Trigger(GameEventType::LastPhaseEnded);
    // The reward of 50 is in the saved balance, 120 + 50, before any window is shown or button
    // pressed. The counter stays at 120 so that the payout has something left to count.
    EXPECT_EQ(SaveDataManager::Instance()->Data().StoredCoin(), 170);
    EXPECT_EQ(TextOf("ResultWindow/SafeArea/Coins/Amount"), "120");
}

TEST_F(EndWindowsTest, TheResultWindowSlidesInCountsTheRewardToFiftyThenOffersTheNextLevel) {
    OpenUi(0, 120);
    StartLevel();
    InGameEvents::Trigger(GameEventType::LastPhaseEnded);
    engine::RectTransform& header = Rect("ResultWindow/SafeArea/Header");
    const float height = header.RectHeight();
    // The header's resting place depends on its own height: with a height of 200 it would wait at
    // 200 and settle at 60.
    EXPECT_FLOAT_EQ(header.AnchoredPosition().y, height) << "waits above the top";
    EXPECT_FALSE(Find("ResultWindow/SafeArea/RewardArea").ActiveSelf());
    EXPECT_FALSE(Find("ResultWindow/SafeArea/NextLevelButton").ActiveSelf());

    manager->SetWindowVisible(WindowType::Result, true, 0.3f, 0.0f);
    // The waits add up from the moment of showing: 0.7 s before the reward, 1.1 s while it counts,
    // 1.6 s with the count finished and 1.95 s with the button offered. Changing one wait shifts
    // the later checks.
    StepSeconds(0.7f);
    EXPECT_NEAR(header.AnchoredPosition().y, 0.3f * height, 0.01f);
    EXPECT_FALSE(Find("ResultWindow/SafeArea/RewardArea").ActiveSelf()) << "the reward waits 0.8 s";
    StepSeconds(0.4f);
    ASSERT_TRUE(Find("ResultWindow/SafeArea/RewardArea").ActiveSelf());
    const int counted = std::stoi(TextOf("ResultWindow/SafeArea/RewardArea/Amount"));
    EXPECT_GT(counted, 0);
    // Together with the check above it proves that the number passes through values in between and
    // does not jump to 50.
    EXPECT_LT(counted, 50) << "still counting";
    StepSeconds(0.5f);
    EXPECT_EQ(TextOf("ResultWindow/SafeArea/RewardArea/Amount"), "50");
    EXPECT_FALSE(Find("ResultWindow/SafeArea/NextLevelButton").ActiveSelf()) << "until the area has shrunk";
    // The area is enlarged while it counts; the button has to wait until the scale is back to
    // exactly 1.
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(Find("ResultWindow/SafeArea/RewardArea").GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(Find("ResultWindow/SafeArea/NextLevelButton").ActiveSelf());
    EXPECT_TRUE(Find("ResultWindow/SafeArea/RadialBurst").ActiveSelf());
}

TEST_F(EndWindowsTest, PayingOutFliesTenCoinsCountsTheCounterUpAndReloadsWhenTheLastLands) {
    OpenUi(0, 120);
    StartLevel();
    InGameEvents::Trigger(GameEventType::LastPhaseEnded);
    manager->SetWindowVisible(WindowType::Result, true, 0.3f, 0.0f);
    // Past the 1.95 s by which the next-level button has appeared, so the taps below can reach it.
    StepSeconds(2.5f);
    const auto* result = ui->GetComponentInChildren<ResultWindowHandler>();
    ASSERT_EQ(result->CoinIcons().size(), 10u);
    // Counts coins that exist and are active; the null check allows for empty entries in the list.
    const auto shownCoins = [&] {
        return std::count_if(result->CoinIcons().begin(), result->CoinIcons().end(),
                             [](const auto& coin) { return coin && coin->ActiveSelf(); });
    };
    Tap("ResultWindow/SafeArea/NextLevelButton");
    // A second payout would pay the coins twice and show up as more than ten impacts at the end.
    Tap("ResultWindow/SafeArea/NextLevelButton");  // blocked by the window's group
    EXPECT_EQ(TextOf("ResultWindow/SafeArea/Coins/Amount"), "120") << "the counter waits 0.5 s";
    EXPECT_GT(shownCoins(), 0);

    // Stays at -1 if the tenth coin does not land within 120 frames, or 2 s, so the assertion
    // after the loop fails instead of the loop running on.
    int framesAfterLastLanded = -1;
    for (int frame = 0; frame < 120 && framesAfterLastLanded < 0; ++frame) {
        // Checked before each step, so it covers the frames up to the tenth landing but not the
        // landing frame itself.
        EXPECT_FALSE(ReloadStarted()) << "frame " << frame << ": coins still flying";
        StepFrames(1);
        if (LightImpacts() == 10) framesAfterLastLanded = 0;
    }
    ASSERT_EQ(framesAfterLastLanded, 0) << "all ten coins landed";
    EXPECT_EQ(shownCoins(), 0);
    StepFrames(1);
    EXPECT_TRUE(ReloadStarted()) << "the reload begins as the tenth coin lands";
    EXPECT_EQ(LightImpacts(), 10) << "one light impact per coin, for one press";
    const int shown = std::stoi(TextOf("ResultWindow/SafeArea/Coins/Amount"));
    // The reload is tied to the last coin and not to the counter. Progress is not at risk from
    // this, as the full 170 was stored before the payout.
    EXPECT_GT(shown, 120);
    EXPECT_LT(shown, 170) << "the counter is still counting up to the stored balance";
}

// ---- The failed window and the template windows.

TEST_F(EndWindowsTest, TheFailedWindowSettlesItsHeaderAndItsRetryReplaysTheSameLevel) {
    OpenUi(4);
    InGameEvents::Trigger(GameEventType::PlayerDeath);  // the manager builds the window now
    StepFrames(1);
    engine::RectTransform& header = Rect("FailedWindow/SafeArea/Header");
    const float height = header.RectHeight();
    EXPECT_FLOAT_EQ(header.AnchoredPosition().y, height);
    // The test never asks the manager to show this window; the death event alone has to bring it
    // in and move the header from its full height to 0.3 of it.
    StepSeconds(2.0f);
    EXPECT_NEAR(header.AnchoredPosition().y, 0.3f * height, 0.01f);
    EXPECT_FALSE(ReloadStarted());
    Tap("FailedWindow/SafeArea/RetryButton");
    StepFrames(2);
    EXPECT_TRUE(ReloadStarted());
    // Retry must leave the count alone, since the level number is derived from it: 4 cleared means
    // level 5 both before and after.
    EXPECT_EQ(SaveDataManager::Instance()->Data().ClearCount(), 4) << "the same level comes again";
}

TEST_F(EndWindowsTest, TheTemplateWindowsStayHiddenAndTheirHeadersSettleLowerInCreativeMode) {
    OpenUi(3);
    manager->SetWindowVisible(WindowType::TemplateResult, true, 0.0f, 0.0f);
    StepFrames(2);
    // Asking for a template window to be shown must not even create it, so the loop below builds
    // both explicitly.
    EXPECT_FALSE(manager->IsWindowBuilt(WindowType::TemplateResult)) << "the call does nothing";
    for (const WindowType type : {WindowType::TemplateResult, WindowType::TemplateFailed})
        ASSERT_NE(manager->BuildWindow(type), nullptr);  // built only when asked for
    StepFrames(2);
    EXPECT_EQ(TextOf("TemplateResultWindow/SafeArea/Header/Plate/LevelCaption"), "LEVEL4");
    manager->SetWindowVisible(WindowType::TemplateResult, true, 0.0f, 0.0f);
    StepFrames(2);
    // Even once it is built, a request to show it leaves its group fully transparent.
    EXPECT_FLOAT_EQ(Find("TemplateResultWindow").GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);

    for (const bool creative : {false, true}) {
        // Set before WindowWillAppear(), which starts the move towards the height that depends on
        // this setting: at a header height of 200 the targets are 60 and 90.
        GameSetting::General()->SetIsCreative(creative);
        for (const std::string window : {"TemplateResultWindow", "TemplateFailedWindow"}) {
            engine::RectTransform& header = Rect(window + "/SafeArea/Header");
            const float height = header.RectHeight();
            // Puts the header back above the top, so the second round makes a full move and does
            // not start from where the first one ended.
            header.SetAnchoredPositionY(height);
            // Called directly because the manager does not show these windows and their entry
            // would otherwise not run.
            Find(window).GetComponent<IWindowLifecycle>()->WindowWillAppear();
            StepSeconds(1.5f);
            EXPECT_NEAR(header.AnchoredPosition().y, (creative ? 0.45f : 0.3f) * height, 0.01f) << window;
        }
    }
    // The rest of the entry has also finished: the title is at its normal size and both buttons
    // are fully opaque.
    EXPECT_FLOAT_EQ(Find("TemplateFailedWindow/SafeArea/Title").GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(
        Find("TemplateFailedWindow/SafeArea/RetryButton").GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(
        Find("TemplateResultWindow/SafeArea/NextLevelButton").GetComponent<engine::CanvasGroup>()->Alpha(),
        1.0f);
}

// ---- The settings popup.

class SettingWindowTest : public EndWindowsTest {
protected:
    void OpenSettings() {
        manager->SetWindowVisible(WindowType::Setting, true, 0.3f, 0.0f);
        // Lets the popup reach its full size, so that the positions measured for taps no longer
        // move.
        StepSeconds(0.5f);
    }
    const engine::Sprite* SwitchPicture(const std::string& row) const {
        return Find("SettingWindow/SafeArea/Popup/" + row + "/Switch")
            .GetComponent<engine::Image>()
            ->GetSprite();
    }
    // The switch tests compare pointers, which relies on Load() returning the very sprite the
    // switch displays.
    const engine::Sprite* Sprite(const char* name) const {
        return engine::Resources::Load<engine::Sprite>(name);
    }
    bool SettingShown() const {
        // Exactly 1, so a popup that is still fading counts as not shown.
        return Find("SettingWindow").GetComponent<engine::CanvasGroup>()->Alpha() == 1.0f;
    }
};

TEST_F(SettingWindowTest, HoldingTheVersionOverFiveSecondsUnlocksDebuggingOnceAndClosesThePopup) {
    OpenUi();
    // Must exist before the hold begins, as it hears only events raised after it has subscribed.
    auto& counter = *engine::GameObject::Create("Counter")->AddComponent<SystemEventCounter>();
    OpenSettings();
    EXPECT_FLOAT_EQ(Find("SettingWindow/SafeArea/Popup").GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(TextOf("SettingWindow/SafeArea/Popup/Version"), engine::Application::Version());
    const Vector2 version = CentreOf("SettingWindow/SafeArea/Popup/Version");

    Touch(engine::TouchAction::Down, version.x, version.y);
    StepFrames(294);  // 4.9 s
    Touch(engine::TouchAction::Up, version.x, version.y);
    StepFrames(2);
    EXPECT_EQ(counter.raised, 0);
    auto* settings = ui->GetComponentInChildren<SettingWindowHandler>();
    // Without this reset, two short holds would add up to the five seconds.
    EXPECT_FLOAT_EQ(settings->VersionTextPressingTime(), 0.0f) << "a new hold starts from zero";

    Touch(engine::TouchAction::Down, version.x, version.y);
    // 298 frames are 4.97 s and the 4 that follow make 5.03 s, so the limit is crossed between the
    // two checks without depending on the exact frame.
    StepFrames(298);
    EXPECT_EQ(counter.raised, 0);
    StepFrames(4);  // past 5 s by a frame or more
    EXPECT_EQ(counter.raised, 1);
    EXPECT_EQ(engine::Haptics::Played().back(), engine::HapticKind::Success);
    // 400 frames are 6.7 s, longer than a second full hold, so a timer that started over would be
    // caught here.
    StepFrames(400);  // the finger stays down
    EXPECT_EQ(counter.raised, 1) << "not again until the finger is lifted";
    EXPECT_FALSE(SettingShown()) << "the popup closed itself";
    Touch(engine::TouchAction::Up, version.x, version.y);
    StepFrames(1);
}

TEST_F(SettingWindowTest, TheSwitchesFlipTheSavedFlagsAndShowTheStoredValuesAfterAReload) {
    OpenUi();
    OpenSettings();
    EXPECT_EQ(SwitchPicture("Vibration"), Sprite("SwitchOn"));
    EXPECT_EQ(SwitchPicture("Sound"), Sprite("SwitchOn"));
    // Refers to the live save data, so each tap's effect can be read without fetching it again.
    SaveData& data = SaveDataManager::Instance()->Data();

    Tap("SettingWindow/SafeArea/Popup/Vibration/Switch");
    EXPECT_FALSE(data.HapticEnabled());
    // The saved flag and the engine's own switch are separate and have to change together.
    EXPECT_FALSE(engine::Haptics::IsEnabled());
    EXPECT_EQ(SwitchPicture("Vibration"), Sprite("SwitchOff"));
    Tap("SettingWindow/SafeArea/Popup/Vibration/Switch");
    EXPECT_TRUE(data.HapticEnabled());
    EXPECT_TRUE(engine::Haptics::IsEnabled());
    EXPECT_EQ(SwitchPicture("Vibration"), Sprite("SwitchOn"));
    EXPECT_EQ(engine::Haptics::Played().back(), engine::HapticKind::Light) << "felt once switched on";

    Tap("SettingWindow/SafeArea/Popup/Sound/Switch");
    EXPECT_FALSE(data.SoundsEnabled());
    Tap("SettingWindow/SafeArea/Popup/CloseButton");
    StepSeconds(0.4f);
    EXPECT_FALSE(SettingShown());

    // A reload: the progress is saved, the scene made anew, the progress read back.
    SaveDataManager::Instance()->Save();
    // Memory now says on while the file says off, so the value found after the reload can only
    // have come from the file.
    data.SetSoundsEnabled(true);
    SaveDataManager::Instance()->Load();
    engine::Destroy(ui);
    // Lets the old root go before the new one is made. OpenUi() then resets the clear count and
    // coins but leaves the two switches as loaded.
    StepFrames(1);
    OpenUi();
    OpenSettings();
    EXPECT_FALSE(SaveDataManager::Instance()->Data().SoundsEnabled());
    EXPECT_EQ(SwitchPicture("Sound"), Sprite("SwitchOff"));
    EXPECT_EQ(SwitchPicture("Vibration"), Sprite("SwitchOn"));
}

TEST_F(EndWindowsTest, EveryEndWindowAndThePopupStayInsideTheSafeAreaAsShown) {
    for (const int height : {960, 1170, 1260}) {
        engine::Screen::SetSize(540, height);
        // Leaves out 34 units at the bottom and 44 at the top: at a height of 1170 the area is
        // 1092 high and spans y = 34 to 1126.
        const engine::ScreenRect safe{0.0f, 34.0f, 540.0f, static_cast<float>(height) - 34.0f - 44.0f};
        engine::Screen::SetSafeArea(safe);
        // Opened anew for each size, after the screen and safe area are set, so the windows are
        // laid out for them from the start.
        OpenUi();
        InGameEvents::Trigger(GameEventType::LastPhaseEnded);
        for (const WindowType type : {WindowType::Result, WindowType::Failed, WindowType::Setting}) {
            manager->SetWindowVisible(type, true, 0.0f, 0.0f);
            // Long enough for the entries to end, so positions are measured at rest and the late
            // next-level button has appeared.
            StepSeconds(2.5f);
        }
        for (const std::string window : {"ResultWindow", "FailedWindow", "SettingWindow"}) {
            std::vector<const engine::GameObject*> parts;
            for (const engine::Button* button : Find(window).GetComponentsInChildren<engine::Button>())
                parts.push_back(&button->GetGameObject());
            for (const engine::Text* text : Find(window).GetComponentsInChildren<engine::Text>())
                parts.push_back(&text->GetGameObject());
            // Without this, a window in which nothing was found would pass the loop below
            // unchecked.
            ASSERT_GE(parts.size(), 2u) << window;
            for (const engine::GameObject* part : parts) {
                Vector3 corners[4];
                part->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
                const std::string where = std::to_string(height) + " " + window + "/" + part->Name();
                // Corner 0 is the lower left and corner 2 the upper right, so these two are enough
                // for all four sides. Half a unit is allowed for rounding.
                EXPECT_GE(corners[0].x, safe.x - 0.5f) << where;
                EXPECT_GE(corners[0].y, safe.y - 0.5f) << where;
                EXPECT_LE(corners[2].x, safe.x + safe.width + 0.5f) << where;
                EXPECT_LE(corners[2].y, safe.y + safe.height + 0.5f) << where;
            }
        }
        engine::Destroy(ui);
        StepFrames(1);
    }
}

// ---- Small components.

TEST_F(EndWindowsTest, AFixedScaleObjectKeepsItsWorldSizeWhileItsParentGrows) {
    engine::GameObject& parent = *engine::GameObject::Create("Parent");
    engine::GameObject& child = *engine::GameObject::Create("Child");
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    child.GetTransform().SetLocalScale(Vector3(0.5f));
    child.AddComponent<FixedScale>();
    // Gives FixedScale a frame at the parent's original size before the growth begins.
    StepFrames(1);
    engine::Tweens::Scale(parent.GetTransform(), 2.0f, 0.5f).SetEase(engine::Ease::Linear);
    // The tween takes 30 of these 40 frames, so the resting state is covered as well. With the
    // parent at 2 the child's local scale has to be 0.25, and the correction must land in the same
    // frame as the growth.
    for (int frame = 0; frame < 40; ++frame) {
        StepFrames(1);
        EXPECT_NEAR(child.GetTransform().LossyScale().x, 0.5f, 1e-4f) << "frame " << frame;
    }
}
}  // namespace

namespace {

using namespace game;

// ---- Sounds.

TEST_F(EndWindowsTest, TheSoundSwitchMutesTheGameAndHeadlessRunsDropSoundsQuietly) {
    OpenUi();
    SaveData& data = SaveDataManager::Instance()->Data();
    manager->SetWindowVisible(WindowType::Setting, true, 0.0f, 0.0f);
    StepSeconds(0.5f);
    // The count is shared by the process, so the checks compare against this starting value.
    const int dropped = engine::Audio::DroppedCount();
    Tap("SettingWindow/SafeArea/Popup/Sound/Switch");  // a click, then the switch goes off
    EXPECT_FALSE(data.SoundsEnabled());
    // The dropped count tells a sound that was requested without a device from one that was never
    // requested. The click comes while sound is still on and adds one; the three direct plays and
    // the next tap must add none.
    EXPECT_EQ(engine::Audio::DroppedCount(), dropped + 1)
        << "the click was asked for, then dropped: no device";
    for (const GameSound sound : {GameSound::GunShot, GameSound::CoinLanding, GameSound::LevelLost})
        GameSounds::Play(sound);
    Tap("SettingWindow/SafeArea/Popup/Vibration/Switch");
    EXPECT_EQ(engine::Audio::DroppedCount(), dropped + 1) << "with the switch off nothing is asked for";
    EXPECT_EQ(engine::Audio::PlayedCount(), 0);
    // Running without an audio device is a normal case and must not be logged as an error.
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(EndWindowsTest, EveryMomentOfTheShippedSoundMapHasItsFile) {
    const auto* map = SoundSetting::Load();
    ASSERT_NE(map, nullptr);
    // The moments are listed by hand, so a newly added sound is covered only once it is named here
    // too.
    for (const GameSound sound :
         {GameSound::GunShot, GameSound::BulletHit, GameSound::BlockBreak, GameSound::CockpitHit,
          GameSound::CoinLanding, GameSound::ButtonPress, GameSound::LevelCleared, GameSound::LevelLost}) {
        // The map holds bare clip names, and the folder and extension are added here. The path
        // leads to the source content, so the test needs that directory at run time.
        const std::string path =
            std::string(CHOPPER_SOURCE_CONTENT_DIR) + "/sounds/" + map->ClipOf(sound) + ".wav";
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
        EXPECT_LT(std::filesystem::file_size(path), 64u * 1024u) << path << ": effects stay small";
    }
}

}  // namespace
