// Tween timing, loops, callbacks and control.
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/render/Material.h"
#include "engine/render/MaterialTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing_support::EngineTest;

constexpr float FRAME = 1.0f / 60.0f;

class TweenTest : public EngineTest {
protected:
    // Leaves the easing at its default, so tests that expect plain proportions set Linear
    // themselves.
    Tweener<float>& ValueTo(float end, float duration) {
        return Tweens::To<float>([this] { return _value; }, [this](float v) { _value = v; }, end, duration);
    }
    void Note(std::string what) { _calls.push_back(std::move(what)); }

    float _value = 0.0f;
    std::vector<std::string> _calls;
};

// Halfway in time, OutQuad has covered 1 - 0.5 * 0.5 = 0.75 of the way, hence 7.5 and not 5.
TEST_F(TweenTest, OutQuadIsTheDefaultAndTheEndIsExact) {
    ValueTo(10.0f, 1.0f).OnComplete([this] { Note("complete"); });
    EXPECT_EQ(_value, 0.0f) << "nothing happens inside the creating call";
    StepFrames(30);
    EXPECT_NEAR(_value, 7.5f, 0.01f);
    StepFrames(30);
    EXPECT_FLOAT_EQ(_value, 10.0f);
    EXPECT_THAT(_calls, ElementsAre("complete"));
    EXPECT_EQ(Tweens::ActiveCount(), 0) << "a finished tween dies";
}

// The delay lasts 30 frames and the value is changed at frame 15. Since the start is read only at
// frame 30, halfway lies between 6 and 10, at 8; a start read at creation would give 5.
TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayIsOver) {
    ValueTo(10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([this] {
        Note("start at " + std::to_string(_value));
    });
    StepFrames(15);
    _value = 6.0f;  // changed during the delay
    EXPECT_TRUE(_calls.empty());
    StepFrames(15);
    EXPECT_THAT(_calls, ElementsAre("start at 6.000000"));
    StepFrames(30);
    EXPECT_NEAR(_value, 8.0f, 0.01f) << "halfway from the value read at the start";
}

// Even without a duration, nothing runs inside the creating call. One update then does everything
// in order: start, write the end value, complete, so the completion callback already sees 1.
TEST_F(TweenTest, AZeroLengthTweenStartsAndCompletesOnTheNextUpdate) {
    ValueTo(1.0f, 0.0f).OnStart([this] { Note("start"); }).OnComplete([this] {
        Note("complete " + std::to_string(_value));
    });
    EXPECT_TRUE(_calls.empty());
    StepFrames(1);
    EXPECT_THAT(_calls, ElementsAre("start", "complete 1.000000"));
}

TEST_F(TweenTest, LoopCounts) {
    struct Case {
        int loops;
        LoopType type;
        int frames;  // of 1/60 s, on a 0.5 s linear tween from 0 to 1
        float value;
        bool complete;
    };
    // One loop is 30 frames. An even number of Yoyo loops ends at 0 and an odd one at 1. Endless
    // tweens (-1) are checked after 20 loops (600 frames) and 20.5 loops (615 frames), and must
    // not report completion.
    const Case cases[] = {
        {2, LoopType::Yoyo, 45, 0.5f, false},      {2, LoopType::Yoyo, 60, 0.0f, true},
        {3, LoopType::Yoyo, 90, 1.0f, true},       {3, LoopType::Restart, 45, 0.5f, false},
        {3, LoopType::Restart, 90, 1.0f, true},    {-1, LoopType::Yoyo, 600, 0.0f, false},
        {-1, LoopType::Restart, 615, 0.5f, false},
    };
    for (const Case& c : cases) {
        _value = 0.0f;
        bool completed = false;
        TweenHandle handle =
            ValueTo(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
                completed = true;
            });
        StepFrames(c.frames);
        // A frame moves the value by 1/30, about 0.033, so this tolerance still catches timing
        // that is off by one frame.
        EXPECT_NEAR(_value, c.value, 0.02f) << c.loops << " loops, " << c.frames << " frames";
        EXPECT_EQ(completed, c.complete) << c.loops << " loops, " << c.frames << " frames";
        // Unfinished tweens must not outlive their case: they would keep writing the shared value
        // during the next one, and their callback refers to a local of this loop body.
        handle.Kill();
    }
}

// The end is 3 + 2 = 5; taken as an absolute end, the value would have dropped to 2.
TEST_F(TweenTest, RelativeEndsAreOffsetsFromTheStart) {
    _value = 3.0f;
    ValueTo(2.0f, 0.5f).SetRelative();
    StepFrames(30);
    EXPECT_FLOAT_EQ(_value, 5.0f);
}

// Rewind and kill are compared on two equal tweens at their midpoint. The first jumps back to 0
// and stays usable, the second leaves its value at 0.5 and skips its completion callback.
TEST_F(TweenTest, RewindGoesBackPausedAndKillStopsWhereItStands) {
    TweenHandle rewound =
        ValueTo(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([this] { Note("rewound done"); });
    float other = 0.0f;
    TweenHandle killed = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
                             .SetEase(Ease::Linear)
                             .OnComplete([this] { Note("killed done"); });
    StepFrames(30);
    rewound->Rewind();
    killed.Kill();
    EXPECT_FLOAT_EQ(_value, 0.0f);
    EXPECT_NEAR(other, 0.5f, 0.01f);
    EXPECT_FALSE(killed) << "a killed tween's handle reads empty at once";
    StepFrames(30);
    // An assertion that stops the test, because the lines below go through the handle.
    ASSERT_TRUE(rewound);
    EXPECT_FALSE(rewound->IsPlaying());
    EXPECT_FLOAT_EQ(_value, 0.0f) << "a rewound tween waits";
    rewound->Play();
    // The full 60 frames are needed again, since rewinding threw away the progress made before it.
    StepFrames(60);
    EXPECT_FLOAT_EQ(_value, 1.0f);
    EXPECT_NEAR(other, 0.5f, 0.01f);
    EXPECT_THAT(_calls, ElementsAre("rewound done"));
    EXPECT_FALSE(rewound);
}

TEST_F(TweenTest, PauseAndPlayAndUnscaledTime) {
    float unscaled = 0.0f;
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetUnscaled()
        .SetEase(Ease::Linear);
    Tween& paused = ValueTo(1.0f, 1.0f).SetEase(Ease::Linear);
    // The normal tween is held back in two ways in turn: first by a time scale of 0, which the
    // unscaled one ignores, then by its own pause at normal speed. Neither stretch counts as
    // progress, so the last 30 frames bring it to exactly half.
    Time::SetTimeScale(0.0f);
    StepFrames(30);
    EXPECT_EQ(_value, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 0.01f);
    Time::SetTimeScale(1.0f);
    paused.Pause();
    StepFrames(30);
    EXPECT_EQ(_value, 0.0f);
    paused.Play();
    StepFrames(30);
    EXPECT_NEAR(_value, 0.5f, 0.01f);
}

// The scale and move tweens belong to the transform they change, while the third is tied to the
// game object by hand. Calls for the transform therefore count 2 and leave the third alone.
TEST_F(TweenTest, ByTargetControlAndDeadTargets) {
    GameObject* object = GameObject::Create("Target");
    Transform& transform = object->GetTransform();
    int completions = 0;
    Tweens::Scale(transform, 2.0f, 1.0f).OnComplete([&] { ++completions; });
    Tweens::LocalMove(transform, {1, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    ValueTo(1.0f, 1.0f).SetTarget(object);
    StepFrames(6);
    EXPECT_EQ(Tweens::Pause(&transform), 2);
    EXPECT_EQ(Tweens::Rewind(&transform), 2);
    EXPECT_EQ(transform.LocalScale(), Vector3(1.0f));
    // Killing with completion works on paused tweens too: it writes the end values and runs the
    // completion callbacks before the tweens go. The next call finds none left.
    EXPECT_EQ(Tweens::Kill(&transform, true), 2) << "killing with completion";
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(transform.LocalScale(), Vector3(2.0f));
    EXPECT_EQ(Tweens::Kill(&transform), 0);

    Destroy(object);
    StepFrames(1);  // the object goes at the end of this frame
    // Taken after the object has gone, so any later change could only come from a tween that
    // outlived its target.
    const float before = _value;
    StepFrames(2);
    EXPECT_EQ(_value, before) << "a tween whose target died stops quietly";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The completion callback adds a tween with the same target while the by-target call is still at
// work. The call must cover only the tweens present when it began; otherwise the follow-up would
// finish too and the scale would be back at 1.
TEST_F(TweenTest, ByTargetCallsLeaveTweensTheirCallbacksCreate) {
    Transform& transform = GameObject::Create("Target")->GetTransform();
    Tweens::Scale(transform, 2.0f, 0.5f).OnComplete([&] { Tweens::Scale(transform, 1.0f, 0.5f); });
    EXPECT_EQ(Tweens::Complete(&transform), 1);
    EXPECT_EQ(transform.LocalScale(), Vector3(2.0f)) << "the follow-up has not been completed too";
    // Half of the follow-up's time, so the scale must lie strictly between its start of 2 and its
    // end of 1.
    StepSeconds(0.25f);
    EXPECT_LT(transform.LocalScale().x, 2.0f) << "the follow-up plays";
    EXPECT_GT(transform.LocalScale().x, 1.0f);
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrTheFullTurn) {
    Transform& shortWay = GameObject::Create("Short")->GetTransform();
    Transform& fullTurn = GameObject::Create("Full")->GetTransform();
    shortWay.SetLocalEulerAngles({0, 10, 0});
    // From 10 to 350 the short way is 20 degrees down through 0, so the midpoint is 0; the long
    // way round would pass 180 at that moment.
    Tweens::LocalRotate(shortWay, {0, 350, 0}, 1.0f).SetEase(Ease::Linear);
    // The default mode takes the short way, and -360 is the same orientation as 0, so a full turn
    // needs this mode. Halfway is -180, read back as 180, and three quarters is -270, read back as
    // 90.
    Tweens::LocalRotate(fullTurn, {0, 0, -360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    StepFrames(30);
    // Compared as an angle difference, because a rotation just below 0 may read as nearly 360.
    EXPECT_NEAR(DeltaAngle(shortWay.LocalEulerAngles().y, 0.0f), 0.0f, 0.1f) << "10 to 350 passes through 0";
    EXPECT_NEAR(fullTurn.LocalEulerAngles().z, 180.0f, 0.1f);
    StepFrames(15);
    EXPECT_NEAR(fullTurn.LocalEulerAngles().z, 90.0f, 0.1f);
}

// The path begins at the object's own position, the origin, and the closing leg leads back there.
TEST_F(TweenTest, ClosedPathsComeBackAtConstantSpeed) {
    Transform& finger = GameObject::Create("Finger")->GetTransform();
    Tweens::Path(finger, {{2, 0, 0}, {2, 2, 0}}, 2.0f, PathMode::Closed).SetEase(Ease::Linear);
    StepFrames(30);  // a quarter of the time: a quarter of the length 2 + 2 + 2.83, on the first leg
    // About 1.71, still short of the first corner at 2. With equal time for each leg, instead of
    // equal speed, the finger would be at only 1.5 by now.
    const float quarter = (4.0f + std::sqrt(8.0f)) / 4.0f;
    EXPECT_NEAR(glm::length(finger.Position() - Vector3(quarter, 0, 0)), 0.0f, 0.02f);
    StepFrames(90);
    EXPECT_NEAR(glm::length(finger.Position()), 0.0f, 1e-4f);
}

TEST_F(TweenTest, IntegersRoundAndColourShorthandsReachTheirEnds) {
    int coins = 0;
    std::vector<int> shown;
    // Only changes are noted, so the list holds the numbers a player would see counting up,
    // without repeats.
    Tweens::To<int>([&] { return coins; }, [&](int v) { coins = v; }, 10, 0.5f).OnUpdate([&] {
        if (shown.empty() || shown.back() != coins) shown.push_back(coins);
    });
    GameObject* panel = GameObject::Create("Panel");
    CanvasGroup& group = *panel->AddComponent<CanvasGroup>();
    Text& text = *panel->AddComponent<Text>();
    Material material;
    material.SetMainColor({1, 1, 1, 1});
    UiTweens::Fade(group, 0.0f, 0.5f);
    UiTweens::ColorTo(text, {1, 0, 0, 0.5f}, 0.5f);
    MaterialTweens::Fade(material, 0.0f, 0.5f);
    StepFrames(30);
    EXPECT_EQ(coins, 10);
    // After the first of 30 frames, OutQuad gives 10 * (1 - (29/30) * (29/30)), about 0.66.
    // Rounding makes that 1, where cutting off the decimals would give 0.
    EXPECT_EQ(shown.front(), 1);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(text.GetColor(), Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(material.MainColor().a, 0.0f);
}

// The exception is logged and ends the tween in its first update, well short of 1. If the tween
// carried on, the error count would grow with every further update. The second tween shares those
// updates and still reaches its end.
TEST_F(TweenTest, AFailingCallbackEndsOnlyItsTween) {
    ValueTo(1.0f, 0.1f).OnUpdate([] { throw std::runtime_error("boom"); });
    float other = 0.0f;
    Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.1f);
    StepFrames(10);
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_FLOAT_EQ(other, 1.0f);
    EXPECT_LT(_value, 1.0f);
}

// Both tweens have no duration, so the second could start and finish within the update that
// created it. Waiting one update keeps a callback that creates tweens from extending the update in
// progress.
TEST_F(TweenTest, TweensCreatedInACallbackWaitForTheNextUpdate) {
    ValueTo(1.0f, 0.0f).OnComplete([this] {
        ValueTo(5.0f, 0.0f).OnStart([this] { Note("second start"); });
        Note("first complete");
    });
    StepFrames(1);
    EXPECT_THAT(_calls, ElementsAre("first complete"));
    StepFrames(1);
    EXPECT_THAT(_calls, ElementsAre("first complete", "second start"));
    EXPECT_FLOAT_EQ(_value, 5.0f);
}

}  // namespace
