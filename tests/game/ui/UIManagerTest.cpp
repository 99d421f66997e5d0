// The window manager: fades, the order of the lifecycle calls, input switched at the
// call, and the windows each game event shows or hides.
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "game/chopper/FieldSetter.h"
#include "game/core/InGameEvents.h"
#include "game/flow/GameManager.h"
#include "game/settings/GameSetting.h"
#include "game/ui/UIManager.h"

namespace {

using namespace game;
using testing::ElementsAre;
using ui_test::LifecycleProbe;

// Holds one manager under a root named UI and five code-built windows, found by name in the map.
// The helpers index the map and dereference without a check, so a name must be one of those built
// in SetUp. Probe works only for Build, Result and Failed, because Playing and DebugButton are
// built without a LifecycleProbe. Setting and the template window types have no window here.
class UIManagerTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = engine::GameObject::Create("UI");
        root->SetActive(false);  // wired before the manager wakes, as content would be
        manager = root->AddComponent<UIManager>();
        for (const auto& [field, name, lifecycle] : std::vector<std::tuple<const char*, const char*, bool>>{
                 {"_buildPhaseWindow", "Build", true},
                 {"_playingWindow", "Playing", false},
                 {"_resultWindow", "Result", true},
                 {"_failedWindow", "Failed", true},
                 {"_debugButtonWindow", "DebugButton", false}}) {
            engine::GameObject& window = ui_test::MakeWindow(name, &root->GetTransform(), lifecycle);
            // The field is looked up by its text name, so a renamed manager member fails here at
            // run time instead of at compile time. The reference is the window's CanvasGroup, not
            // its GameObject.
            EXPECT_TRUE(
                chopper_test::SetReference(*manager, field, window.GetComponent<engine::CanvasGroup>()));
            windows[name] = &window;
        }
        // Waking the manager queues the hiding of the windows, but no frame has run yet. Tests
        // that need a settled start therefore step one frame first.
        root->SetActive(true);
    }
    engine::CanvasGroup& Group(const std::string& name) {
        return *windows[name]->GetComponent<engine::CanvasGroup>();
    }
    engine::Canvas& CanvasOf(const std::string& name) {
        return *windows[name]->GetComponent<engine::Canvas>();
    }
    LifecycleProbe& Probe(const std::string& name) { return *windows[name]->GetComponent<LifecycleProbe>(); }
    // Shown and Hidden are not opposites: both compare alpha exactly and require both input flags
    // to agree. A window in mid-fade, or one waiting out a delay with its input already on, is
    // neither.
    bool Shown(const std::string& name) {
        return Group(name).Alpha() == 1.0f && Group(name).Interactable() && Group(name).BlocksRaycasts();
    }
    bool Hidden(const std::string& name) {
        return Group(name).Alpha() == 0.0f && !Group(name).Interactable() && !Group(name).BlocksRaycasts();
    }

    engine::GameObject* root = nullptr;
    UIManager* manager = nullptr;
    std::map<std::string, engine::GameObject*> windows;
};

TEST_F(UIManagerTest, ZeroSecondFadesNotifyOnTheNextUpdateInOrderAndSwitchTheCanvas) {
    // SetUp has already asked for the hide, so an empty list shows that the notifications wait for
    // an update, while the next check shows that input does not.
    EXPECT_TRUE(Probe("Build").calls.empty()) << "never inside the call";
    EXPECT_FALSE(Group("Build").Interactable()) << "input is switched at once";
    StepFrames(1);
    EXPECT_THAT(Probe("Build").Names(), ElementsAre("WillDisappear", "DidDisappear"));
    EXPECT_FALSE(CanvasOf("Build").Enabled());
    EXPECT_TRUE(Hidden("Build") && Hidden("Playing") && Hidden("Result") && Hidden("Failed"));
    // The probe's list only grows, so it is emptied between phases to let each ElementsAre see
    // just the calls of its own phase.
    Probe("Build").calls.clear();

    InGameEvents::Trigger(GameEventType::StageLoaded);
    EXPECT_TRUE(Probe("Build").calls.empty());
    EXPECT_TRUE(Group("Build").BlocksRaycasts());
    StepFrames(1);
    ASSERT_THAT(Probe("Build").Names(), ElementsAre("WillAppear", "DidAppear"));
    // The first recorded call is WillAppear, so this proves the canvas was already on when that
    // call was made, not merely by the end of the frame.
    EXPECT_TRUE(Probe("Build").calls[0].canvasEnabled) << "enabled before it is told";
    EXPECT_TRUE(Shown("Build"));
    EXPECT_TRUE(Hidden("DebugButton")) << "runtime debugging is off";
    Probe("Build").calls.clear();

    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
    StepFrames(1);
    EXPECT_THAT(Probe("Build").Names(), ElementsAre("WillDisappear", "DidDisappear"));
    EXPECT_FALSE(CanvasOf("Build").Enabled());
    EXPECT_TRUE(Shown("Playing"));
    EXPECT_TRUE(CanvasOf("Playing").Enabled()) << "a window without a lifecycle keeps its canvas";
    Probe("Build").calls.clear();

    // The rebuild: the playing window goes at once, the build window returns 0.5 s later.
    InGameEvents::Trigger(GameEventType::PlayerReachLastStartPos);
    // From the trigger this frame and the next 0.4 s make about 0.42 s, short of the 0.5 s delay.
    // The later 0.15 s brings it to about 0.57 s, past it.
    StepFrames(1);
    EXPECT_TRUE(Hidden("Playing"));
    // Input is on from the request even though the window stays at alpha 0 until the delay has
    // passed.
    EXPECT_TRUE(Group("Build").Interactable());
    StepSeconds(0.4f);
    EXPECT_TRUE(Probe("Build").calls.empty());
    EXPECT_EQ(Group("Build").Alpha(), 0.0f);
    StepSeconds(0.15f);
    EXPECT_THAT(Probe("Build").Names(), ElementsAre("WillAppear", "DidAppear"));
    EXPECT_TRUE(Shown("Build"));
}

TEST_F(UIManagerTest, AFadeWithDurationStartsOnTheNextUpdateAndEndsWhenItsTimeIsUp) {
    // Lets the hide queued at waking finish. Otherwise its two disappear calls would land in the
    // list that the test is about to examine.
    StepFrames(1);
    Probe("Result").calls.clear();
    manager->SetWindowVisible(WindowType::Result, true, 0.3f, 0.0f);
    EXPECT_TRUE(Group("Result").Interactable());
    StepFrames(1);
    ASSERT_THAT(Probe("Result").Names(), ElementsAre("WillAppear"));
    // One 1/60 s frame is about 0.056 of a 0.3 s fade, so the bound of 0.1 leaves room for a first
    // step while still proving that the window is told near the start.
    EXPECT_LT(Probe("Result").calls[0].alpha, 0.1f);
    StepSeconds(0.31f);
    ASSERT_THAT(Probe("Result").Names(), ElementsAre("WillAppear", "DidAppear"));
    EXPECT_FLOAT_EQ(Probe("Result").calls[1].alpha, 1.0f);
}

TEST_F(UIManagerTest, TemplateWindowsAndMissingWindowsChangeNothing) {
    StepFrames(1);
    // The list mixes types that have no window in this fixture with a raw number cast to the enum,
    // so the manager has to accept a request it cannot match to a window.
    for (const WindowType type : {WindowType::TemplateResult, WindowType::TemplateFailed, WindowType::Setting,
                                  static_cast<WindowType>(42)}) {
        manager->SetWindowVisible(type, true, 0.0f, 0.0f);
    }
    // A zero-second fade only takes effect in the next update, so without this frame a wrongly
    // started one would go unnoticed.
    StepFrames(1);
    for (const char* name : {"Build", "Playing", "Result", "Failed", "DebugButton"})
        EXPECT_TRUE(Hidden(name)) << name;
}

TEST_F(UIManagerTest, TheEndOfTheLevelShowsResultOrFailedAfterTheirDelays) {
    // Shows the playing window first, so that finding it hidden after the finish is a real change
    // and not its starting state.
    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
    StepFrames(1);
    InGameEvents::Trigger(GameEventType::PlayerReachLevelFinishPos);
    StepFrames(1);
    EXPECT_TRUE(Hidden("Playing"));
    StepSeconds(0.45f);
    // At about 0.47 s after the finish the result is still invisible, and at about 0.87 s it must
    // be complete. Only alpha is compared, since a delayed show can already have its input on and
    // would fail Hidden.
    EXPECT_EQ(Group("Result").Alpha(), 0.0f);
    StepSeconds(0.4f);
    EXPECT_TRUE(Shown("Result"));

    // The failed window waits longer: still at alpha 0 after 1.1 s, fully shown by 1.55 s.
    InGameEvents::Trigger(GameEventType::PlayerDeath);
    StepSeconds(1.1f);
    EXPECT_EQ(Group("Failed").Alpha(), 0.0f);
    StepSeconds(0.45f);
    EXPECT_TRUE(Shown("Failed"));
}

TEST_F(UIManagerTest, CreativeModeShowsNoResultButStillTheFailedWindow) {
    // Set after the manager has woken, so the test passes only if the mode is read when the events
    // arrive and not remembered from waking.
    GameSetting::General()->SetIsCreative(true);
    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
    InGameEvents::Trigger(GameEventType::PlayerReachLevelFinishPos);
    // One second outlasts the 0.87 s within which the normal flow has the result on screen, so its
    // absence is not just a delay.
    StepSeconds(1.0f);
    EXPECT_TRUE(Shown("Playing"));
    EXPECT_TRUE(Hidden("Result"));
    InGameEvents::Trigger(GameEventType::PlayerDeath);
    StepSeconds(1.6f);
    EXPECT_TRUE(Shown("Failed"));
}

TEST_F(UIManagerTest, TheDebugButtonFollowsTheRuntimeDebugSwitchWithoutAReload) {
    InGameEvents::Trigger(GameEventType::StageLoaded);
    StepFrames(1);
    EXPECT_TRUE(Hidden("DebugButton"));
    // StageLoaded is not sent a second time, so the button has to react to this event itself.
    InGameEvents::Trigger(SystemEventType::RuntimeDebugEnabled);
    StepFrames(1);
    EXPECT_TRUE(Shown("DebugButton"));
}

TEST_F(UIManagerTest, AWindowWithoutACanvasGroupIsNamedWhenTheManagerWakes) {
    engine::GameObject& ui = *engine::GameObject::Create("BrokenUI");
    ui.SetActive(false);
    auto* broken = ui.AddComponent<UIManager>();
    engine::GameObject& bare = *engine::GameObject::Create("Bare");
    bare.AddComponent<engine::RectTransform>();
    // The field accepts a RectTransform, so the wiring succeeds and the missing CanvasGroup can
    // only come to light when the manager wakes.
    ASSERT_TRUE(
        chopper_test::SetReference(*broken, "_playingWindow", bare.GetComponent<engine::RectTransform>()));
    EXPECT_THROW(
        {
            try {
                ui.SetActive(true);
            } catch (const std::exception& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("'Bare' has no CanvasGroup"));
                // The catch is there only to check the message. Without the rethrow EXPECT_THROW
                // would see no exception and fail.
                throw;
            }
        },
        std::exception);
}

}  // namespace
