// Timed routines: waits, ownership, nesting and delayed calls.
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing_support::EngineTest;

class Host final : public Component {
public:
    CHOPPER_COMPONENT(Host)

    Routine WaitThenMark(float seconds) {
        co_await Wait(seconds);
        ++marks;
        markedAt = Time::GameTime();
    }
    Routine Inner() {
        // One second of waiting gives the tests time to stop Outer while this routine is still
        // pending.
        co_await Wait(1.0f);
        innerDone = true;
    }
    Routine Outer() {
        // Awaiting runs Inner as a routine of its own, so stopping Outer here does not stop Inner.
        co_await Inner();
        outerDone = true;
    }
    Routine Frames() {
        for (;;) {
            // Counts before waiting, so the first increment happens inside StartCoroutine itself.
            ++frames;
            co_await NextFrame();
        }
    }
    Routine Fixed() {
        for (;;) {
            // Waits before counting, so fixedSteps holds only steps that really took place.
            co_await FixedStep();
            ++fixedSteps;
        }
    }

    int marks = 0;
    float markedAt = -1.0f;
    bool innerDone = false;
    bool outerDone = false;
    int frames = 0;
    int fixedSteps = 0;
};

class RoutineTest : public EngineTest {
protected:
    Host& MakeHost() { return *GameObject::Create("Host")->AddComponent<Host>(); }
};

TEST_F(RoutineTest, AWaitOfZeroResumesOnTheNextFrameNeverInsideTheStartingCall) {
    Host& host = MakeHost();
    host.StartCoroutine(host.WaitThenMark(0.0f));
    EXPECT_EQ(host.marks, 0);
    StepFrames(1);
    EXPECT_EQ(host.marks, 1);
}

TEST_F(RoutineTest, StartingRunsUpToTheFirstWait) {
    Host& host = MakeHost();
    host.StartCoroutine(host.Frames());
    EXPECT_EQ(host.frames, 1);
    StepFrames(3);
    // One run at the start plus one per frame: 1 + 3 = 4.
    EXPECT_EQ(host.frames, 4);
}

TEST_F(RoutineTest, ScaledWaitsStretchUnderATimeScale) {
    Host& host = MakeHost();
    Time::SetTimeScale(0.3f);
    host.StartCoroutine(host.WaitThenMark(0.3f));
    // 0.9 s at scale 0.3 is 0.27 s of game time, short of 0.3. Another 0.15 s brings it to 0.315,
    // so the wait ends in between.
    StepSeconds(0.9f);
    EXPECT_EQ(host.marks, 0) << "0.3 s of game time takes 1 s of real time at scale 0.3";
    StepSeconds(0.15f);
    EXPECT_EQ(host.marks, 1);
    EXPECT_NEAR(host.markedAt, 0.3f, 0.01f);
}

TEST_F(RoutineTest, ARoutineStopsWhenItsOwnerIsDeactivatedOrDestroyed) {
    Host& first = MakeHost();
    first.StartCoroutine(first.WaitThenMark(0.5f));
    // No frame runs between the two calls, so the deactivation itself has to stop the routine.
    first.GetGameObject().SetActive(false);
    first.GetGameObject().SetActive(true);
    StepSeconds(1.0f);
    EXPECT_EQ(first.marks, 0) << "reactivation does not bring a stopped routine back";

    Host& second = MakeHost();
    second.StartCoroutine(second.Frames());
    Destroy(&second.GetGameObject());
    StepFrames(3);
    // Frames loops forever, so only the destruction of its owner can bring the count to zero.
    EXPECT_EQ(GetEngine().Routines().Count(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsDropped) {
    Host& host = MakeHost();
    host.GetGameObject().SetActive(false);
    RoutineHandle handle = host.StartCoroutine(host.WaitThenMark(0.0f));
    // A handle is returned all the same, but it reports that nothing is running, and activating
    // the object later does not start the routine.
    EXPECT_FALSE(handle.IsRunning());
    host.GetGameObject().SetActive(true);
    StepFrames(2);
    EXPECT_EQ(host.marks, 0);
}

TEST_F(RoutineTest, StoppingAnOuterRoutineLeavesTheInnerOneRunning) {
    Host& host = MakeHost();
    RoutineHandle outer = host.StartCoroutine(host.Outer());
    StepSeconds(0.5f);
    host.StopCoroutine(outer);
    // Inner's wait of 1 s ends during this step, at 1.5 s in total, after Outer was stopped at 0.5
    // s.
    StepSeconds(1.0f);
    EXPECT_TRUE(host.innerDone);
    EXPECT_FALSE(host.outerDone);
}

TEST_F(RoutineTest, AnOuterRoutineResumesAfterItsInnerRoutineEnds) {
    Host& host = MakeHost();
    host.StartCoroutine(host.Outer());
    StepSeconds(0.9f);
    EXPECT_FALSE(host.outerDone);
    // The total is now 1.1 s, past Inner's wait, and Outer has continued as well.
    StepSeconds(0.2f);
    EXPECT_TRUE(host.innerDone);
    EXPECT_TRUE(host.outerDone);
}

TEST_F(RoutineTest, FixedStepWaitsResumeOncePerPhysicsStep) {
    Host& host = MakeHost();
    host.StartCoroutine(host.Fixed());
    StepSeconds(1.0f);
    // Steps of 0.02 s give 50 in a second; one more or less is allowed for rounding at the edges.
    EXPECT_NEAR(host.fixedSteps, 50, 1);
}

TEST_F(RoutineTest, NamedDelayedCallsRunOnceAndCanBeCancelled) {
    Host& host = MakeHost();
    int calls = 0;
    host.Invoke(
        "Explode", [&] { ++calls; }, 0.5f);
    host.Invoke(
        "Vanish", [&] { calls += 10; }, 0.5f);
    EXPECT_TRUE(host.IsInvoking("Explode"));
    host.CancelInvoke("Vanish");
    EXPECT_FALSE(host.IsInvoking("Vanish"));
    StepSeconds(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host.IsInvoking("Explode"));
}

}  // namespace
