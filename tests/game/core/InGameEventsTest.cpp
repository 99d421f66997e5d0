// The event bus: channels, registration rules and depth-first dispatch.
#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

#include "engine/core/SceneManager.h"
#include "game/core/InGameEvents.h"
#include "support/EngineTest.h"

namespace {

using namespace game;
using testing::ElementsAre;
using testing_support::EngineTest;

// Records every event that reaches a listener as "name:event" in this shared log, so tests can
// compare the exact order of delivery. A Listener registers itself on waking and leaves the bus
// when destroyed; its optional onGame hook lets a test raise events, change registrations or throw
// in the middle of a dispatch. The log is global because listeners are created by the engine and
// also by a scene loader, so the fixture clears it before each test.
std::vector<std::string> g_calls;

// Listens to the game and input channels; registers in Awake, unregisters in OnDestroy as
// every listener of the game does.
class Listener final : public engine::Component,
                       public IEventSubscribable<GameEventType>,
                       public IEventSubscribable<InputEventType> {
public:
    CHOPPER_COMPONENT(Listener)
    void Awake() override { InGameEvents::Subscribe(this); }
    void OnDestroy() override { InGameEvents::Dispose(this); }
    void OnTriggerEvent(GameEventType eventType) override {
        // The entry is written before the hook runs, so an event raised inside the hook appears
        // after the one that caused it.
        g_calls.push_back(GetGameObject().Name() + ":" + std::string(EventName(eventType)));
        if (onGame) onGame(eventType);
    }
    void OnTriggerEvent(InputEventType eventType) override {
        g_calls.push_back(GetGameObject().Name() + ":" + std::string(EventName(eventType)));
    }
    std::function<void(GameEventType)> onGame;
};

class InGameEventsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
    static Listener* Make(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<Listener>();
    }
};

TEST_F(InGameEventsTest, EnumerationsKeepTheirOrderAndNames) {
    EXPECT_EQ(static_cast<int>(GameEventType::StageLoaded), 0);
    EXPECT_EQ(static_cast<int>(GameEventType::EnemyDeath), 13);
    EXPECT_EQ(static_cast<int>(GameEventType::CharSkinLoaded), 17);
    EXPECT_EQ(static_cast<int>(AdsEventType::RewardedAdUnavailable), 2);
    EXPECT_EQ(static_cast<int>(DebugEventType::NeedsDefaultValues), 5);
    EXPECT_EQ(EventName(GameEventType::PlayerReachLevelFinishPos), "PlayerReachLevelFinishPos");
    EXPECT_EQ(EventName(InputEventType::EndTouch), "EndTouch");
    EXPECT_EQ(EventName(SystemEventType::RuntimeDebugEnabled), "RuntimeDebugEnabled");
    // Value 18 follows CharSkinLoaded at 17 and has no name; the result is an empty string and not
    // a failure.
    EXPECT_EQ(EventName(static_cast<GameEventType>(18)), "");
}

TEST_F(InGameEventsTest, NestedTriggersRunDepthFirst) {
    Listener* first = Make("A");
    Make("B");
    first->onGame = [](GameEventType eventType) {
        // The condition is needed because the nested StageLoaded comes back to this same hook;
        // raising it without a check would recurse without end.
        if (eventType == GameEventType::ChopperGenerated) InGameEvents::Trigger(GameEventType::StageLoaded);
    };
    InGameEvents::Trigger(GameEventType::ChopperGenerated);
    EXPECT_THAT(g_calls,
                ElementsAre("A:ChopperGenerated", "A:StageLoaded", "B:StageLoaded", "B:ChopperGenerated"));
}

TEST_F(InGameEventsTest, EachValueReachesOnlyItsOwnChannel) {
    Make("Both");
    InGameEvents::Trigger(InputEventType::BeginTouch);
    InGameEvents::Trigger(GameEventType::CoinPicked);
    InGameEvents::Trigger(SystemEventType::RuntimeDebugEnabled);  // nobody listens: no effect
    InGameEvents::Trigger(AdsEventType::BannerAdsDisplayed);
    EXPECT_THAT(g_calls, ElementsAre("Both:BeginTouch", "Both:CoinPicked"));
}

TEST_F(InGameEventsTest, TwiceRegisteredIsCalledTwiceAndOneDisposeRemovesAll) {
    Listener* listener = Make("L");
    // Make has already registered the listener in Awake, so this is a second registration and the
    // bus keeps both.
    InGameEvents::Subscribe(listener);
    InGameEvents::Trigger(GameEventType::PhaseStarted);
    EXPECT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(InGameEvents::ListenerCount<InputEventType>(), 2);

    InGameEvents::Dispose(listener);
    InGameEvents::Dispose(listener);  // not registered any more: nothing happens
    InGameEvents::Trigger(GameEventType::PhaseStarted);
    InGameEvents::Trigger(InputEventType::EndTouch);
    EXPECT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(InGameEvents::ListenerCount<GameEventType>(), 0);
    EXPECT_EQ(InGameEvents::ListenerCount<InputEventType>(), 0);
}

TEST_F(InGameEventsTest, ChangesDuringADispatchApplyToLaterEvents) {
    Listener* first = Make("A");
    Listener* second = Make("B");
    Listener* late = nullptr;
    first->onGame = [&](GameEventType) {
        // Listener B has not had its turn when it is removed, and it is skipped even in the
        // running dispatch. An added listener is different: Late hears nothing until the next
        // event.
        InGameEvents::Dispose(second);
        // The hook runs again for the second event; the null check keeps it from making another
        // listener, and disposing of B once more does nothing.
        if (late == nullptr) late = Make("Late");
    };
    InGameEvents::Trigger(GameEventType::EnemyDeath);
    EXPECT_THAT(g_calls, ElementsAre("A:EnemyDeath"));
    g_calls.clear();
    InGameEvents::Trigger(GameEventType::EnemyDeath);
    EXPECT_THAT(g_calls, ElementsAre("A:EnemyDeath", "Late:EnemyDeath"));
}

TEST_F(InGameEventsTest, AFailingListenerStopsTheDispatch) {
    Make("A")->onGame = [](GameEventType) { throw std::runtime_error("listener failed"); };
    Make("B");
    // The exception passes through Trigger to the caller, and B, next in line, is not reached.
    EXPECT_THROW(InGameEvents::Trigger(GameEventType::PlayerDeath), std::runtime_error);
    EXPECT_THAT(g_calls, ElementsAre("A:PlayerDeath"));
}

TEST_F(InGameEventsTest, CountsEveryRaisedValue) {
    InGameEvents::Trigger(GameEventType::PhaseEnded);  // counted even without listeners
    InGameEvents::Trigger(GameEventType::PhaseEnded);
    InGameEvents::Trigger(DebugEventType::PresetCreated);
    EXPECT_EQ(InGameEvents::RaiseCount(GameEventType::PhaseEnded), 2);
    // Counts are kept per value: two raises of PhaseEnded leave PhaseStarted at 0, though both are
    // on the same channel.
    EXPECT_EQ(InGameEvents::RaiseCount(GameEventType::PhaseStarted), 0);
    EXPECT_EQ(InGameEvents::RaiseCount(DebugEventType::PresetCreated), 1);
}

TEST_F(InGameEventsTest, AfterASceneReloadEachLiveListenerHearsOnce) {
    // The loader builds the new scene's content, here a single listener.
    GetEngine().SetSceneLoader([](const std::string&, engine::Scene&) { Make("New"); });
    Make("Old");
    engine::SceneManager::LoadScene("Main");
    // The reload is given a frame to finish. Old is destroyed with its scene and leaves the bus in
    // OnDestroy; a registration left behind would add a second entry to the log.
    StepFrames(1);
    InGameEvents::Trigger(GameEventType::StageLoaded);
    EXPECT_THAT(g_calls, ElementsAre("New:StageLoaded"));
}

TEST_F(InGameEventsTest, ProcessResetEmptiesChannelsAndCounts) {
    Make("A");
    InGameEvents::Trigger(GameEventType::CoinPicked);
    // Both the registration of A and the count of 1 exist at this point, so the zeros below come
    // from the reset.
    testing_support::ResetProcessState();
    EXPECT_EQ(InGameEvents::ListenerCount<GameEventType>(), 0);
    EXPECT_EQ(InGameEvents::RaiseCount(GameEventType::CoinPicked), 0);
}

}  // namespace
