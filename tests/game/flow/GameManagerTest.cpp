// The level lifecycle: start and end reports, the cleared-level count, the global flags,
// the launch task and the reload behind the curtain.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/Haptics.h"
#include "engine/services/Localization.h"
#include "engine/services/SaveStore.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/InGameEvents.h"
#include "game/core/LoadingWindow.h"
#include "game/debug/DebugMenuController.h"
#include "game/flow/GameManager.h"
#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"
#include "support/EngineTest.h"

namespace {

using namespace game;
using engine::Analytics;
using engine::AnalyticsValue;

// Starts each test from the running game: the Launch scene is loaded and stepped until Main is
// active, so the start report of level 1 has already been sent when a test body begins. The tests
// then raise events or reload Main, and read the outcome from the save data, the sent reports, the
// raise counts and the curtain. Main depends on singletons made by the Launch scene, which is why
// the fixture never loads Main directly.
class GameManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The build flag is static and one test changes it, so its value is kept here and put back
        // in TearDown.
        _wasDevelopment = engine::Application::IsDevelopmentBuild();
        DebugMenuController::SetSendAnalyticsEvent(true);
        GameSetting::LoadSettings();
        GetEngine().LoadSceneNow("Launch");  // the singletons; its task loads Main
        StepFrames(2);
    }
    void TearDown() override {
        engine::Application::SetIsDevelopmentBuild(_wasDevelopment);
        EngineTest::TearDown();
    }
    SaveData& Data() { return SaveDataManager::Instance()->Data(); }
    // Steps half a second so that the reload has run before the caller checks saves, flags or
    // reports.
    void Reload() {
        GameManager::ReloadMainScene();
        StepSeconds(0.5f);
    }
    // Flattens each report to its name followed by " name=value" for each argument, in sending
    // order, so a test can compare whole lines such as "GameStarted level=1".
    std::vector<std::string> Reports() const {
        std::vector<std::string> names;
        for (const auto& report : Analytics::Sent()) {
            std::string line = report.name;
            for (const auto& argument : report.arguments) {
                line += " " + argument.name + "=";
                // The value is a variant; the generic lambda formats whichever type it holds, and
                // a bool comes out as true or false.
                std::visit([&](const auto& v) { line += fmt::format("{}", v); }, argument.value);
            }
            names.push_back(line);
        }
        return names;
    }
    bool _wasDevelopment = true;
};

TEST_F(GameManagerTest, TheLaunchAppliesTheSavedSwitchesAndLoadsMainBehindTheCurtain) {
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Main");
    EXPECT_NE(engine::FindObjectOfType<GameManager>(), nullptr);
    EXPECT_NE(SaveDataManager::Instance(), nullptr) << "survives the scene change";
    EXPECT_FLOAT_EQ(engine::FindObjectOfType<LoadingWindow>()
                        ->GetGameObject()
                        .GetComponent<engine::CanvasGroup>()
                        ->Alpha(),
                    1.0f);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
    EXPECT_TRUE(engine::Haptics::IsEnabled());
}

TEST_F(GameManagerTest, OneStartReportPerLevelHoweverOftenItIsRetried) {
    EXPECT_TRUE(GameManager::IsTutorialLevel());
    // Already false because the start of level 1 was reported during SetUp. It stays false after a
    // death, so the reload adds no second GameStarted.
    EXPECT_FALSE(Data().ShouldTrackLevelStart());
    InGameEvents::Trigger(GameEventType::PlayerDeath);
    EXPECT_EQ(Data().ClearCount(), 0);
    Reload();
    EXPECT_THAT(Reports(), testing::ElementsAre("GameStarted level=1",
                                                "GameFinished levelComplete=false score=0 level=1"));
}

// The level number in a report is the clear count plus one. The finish report still says level=1
// although the count is 1 afterwards, and the start report after the reload says level=2.
TEST_F(GameManagerTest, ClearingALevelCountsItAndTheReloadReportsTheNext) {
    InGameEvents::Trigger(GameEventType::LastPhaseEnded);
    EXPECT_EQ(Data().ClearCount(), 1);
    EXPECT_TRUE(Data().ShouldTrackLevelStart());
    // The store may hold no entry yet, so a missing text counts as empty here. After the reload,
    // value() would throw if nothing had been saved.
    EXPECT_THAT(engine::SaveStore::Default().StoredText("SaveData").value_or(""),
                testing::Not(testing::HasSubstr("\"ClearCount\":1")))
        << "nothing saved at the clear";
    Reload();
    EXPECT_THAT(engine::SaveStore::Default().StoredText("SaveData").value(),
                testing::HasSubstr("\"ClearCount\":1"));
    EXPECT_FALSE(GameManager::IsTutorialLevel());
    EXPECT_THAT(Reports(),
                testing::ElementsAre("GameStarted level=1", "GameFinished levelComplete=true score=0 level=1",
                                     "GameStarted level=2"));
}

// The count stops at 2147483647 instead of wrapping, while the reported level is one more,
// 2147483648, and so needs a type wider than 32 bits.
TEST_F(GameManagerTest, TheLargestStoredClearCountIsReportedAndKeptWithoutOverflow) {
    Data().SetClearCount(INT32_MAX);
    InGameEvents::Trigger(GameEventType::LastPhaseEnded);
    EXPECT_EQ(Data().ClearCount(), INT32_MAX);
    EXPECT_EQ(Reports().back(), "GameFinished levelComplete=true score=0 level=2147483648");
}

TEST_F(GameManagerTest, ADevelopmentBuildReportsOnlyWithTheSwitchButCountsAlike) {
    DebugMenuController::SetSendAnalyticsEvent(false);
    InGameEvents::Trigger(GameEventType::LastPhaseEnded);
    EXPECT_EQ(Analytics::Sent().size(), 1u) << "only the start sent before the switch went off";
    EXPECT_EQ(Data().ClearCount(), 1);
    // The analytics switch is still off here, so the second report can only come from the build
    // flag.
    engine::Application::SetIsDevelopmentBuild(false);
    InGameEvents::Trigger(GameEventType::PlayerDeath);
    EXPECT_EQ(Analytics::Sent().size(), 2u) << "release builds always send";
}

TEST_F(GameManagerTest, FlagsFollowTheLevelAndTheDebugUnlockOutlivesReloads) {
    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
    EXPECT_TRUE(GameManager::LevelStarted());
    InGameEvents::Trigger(SystemEventType::RuntimeDebugEnabled);
    // Two reloads show that the debug unlock is not merely carried over once, while LevelStarted
    // is cleared.
    Reload();
    Reload();
    EXPECT_FALSE(GameManager::LevelStarted());
    EXPECT_TRUE(GameManager::IsRuntimeDebugEnabled());
}

TEST_F(GameManagerTest, TheStageLoadsWhenTheChopperExistsAndTheCurtainLiftsHalfASecondLater) {
    // StageLoaded may have been raised before, so the test compares with the earlier count instead
    // of expecting exactly one.
    const int before = InGameEvents::RaiseCount(GameEventType::StageLoaded);
    InGameEvents::Trigger(GameEventType::ChopperGenerated);
    EXPECT_EQ(InGameEvents::RaiseCount(GameEventType::StageLoaded), before + 1);
    auto* curtain =
        engine::FindObjectOfType<LoadingWindow>()->GetGameObject().GetComponent<engine::CanvasGroup>();
    // The two steps bracket the lift: the curtain is still opaque after 0.45 seconds and fully
    // clear after 0.9.
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(curtain->Alpha(), 1.0f);
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(curtain->Alpha(), 0.0f);
}

TEST_F(GameManagerTest, RewardedVideoReportsBecomeAdsEvents) {
    GameManager::OnRewardedVideoLoaded(true);
    GameManager::OnRewardedVideoLoaded(false);
    EXPECT_EQ(InGameEvents::RaiseCount(AdsEventType::RewardedAdAvailable), 1);
    EXPECT_EQ(InGameEvents::RaiseCount(AdsEventType::RewardedAdUnavailable), 1);
}

using GameManagerWithoutLaunchTest = testing_support::EngineTest;

// Uses the bare engine fixture, since GameManagerTest would already have created the singletons.
TEST_F(GameManagerWithoutLaunchTest, AMainSceneStartedOnItsOwnStopsNamingWhatItLacks) {
    GameSetting::LoadSettings();
    try {
        GetEngine().LoadSceneNow("Main");
        // Reached only if loading throws nothing; without it the test would pass silently in that
        // case.
        ADD_FAILURE() << "Main ran without the launch scene's singletons";
    } catch (const engine::ContentError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("scene 'Main': GameManager needs the SaveDataManager"));
    }
}

}  // namespace
