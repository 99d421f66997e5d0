// Sequences: placement, timing, callbacks, loops and rewinds.
#include <gmock/gmock.h>

#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing_support::EngineTest;

class SequenceTest : public EngineTest {
protected:
    // The variable is captured by reference, so it has to stay alive for as long as the tween
    // updates it. Linear easing lets the tests read expected values straight from the elapsed
    // time.
    Tween& ValueTo(float& value, float end, float duration) {
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Up to 1.2 in 0.1 s then back to 1 in 0.1 s: two children driving one value.
    Sequence& Pulse() {
        Sequence& pulse = Tweens::NewSequence();
        pulse.Append(ValueTo(_value, 1.2f, 0.1f)).Append(ValueTo(_value, 1.0f, 0.1f));
        return pulse;
    }
    // Adds the frame number to the entry, so one comparison checks both the order of the callbacks
    // and the frame they ran in.
    void Note(std::string what) { _calls.push_back(what + "@" + std::to_string(Time::FrameCount())); }

    float _value = 1.0f;
    std::vector<std::string> _calls;
};

// The length is 0.1 + 0.1 + 0.3 = 0.5 s, as a callback takes no time. Both callbacks fall on frame
// 30, the sequence's own completion after its last child.
TEST_F(SequenceTest, ChildrenFollowEachOtherAndReadTheirStartWhenReached) {
    Sequence& pulse = Pulse();
    pulse.AppendInterval(0.3f).AppendCallback([this] { Note("callback"); }).OnComplete([this] {
        Note("done");
    });
    EXPECT_FLOAT_EQ(pulse.Duration(), 0.5f);
    StepFrames(3);
    EXPECT_NEAR(_value, 1.1f, 1e-3f);
    // Frame 9 is 0.15 s, halfway through the second child. Had that child read its start when it
    // was created, it would run from 1 to 1 and the value would be 1.0 here.
    StepFrames(6);
    EXPECT_NEAR(_value, 1.1f, 1e-3f) << "the second child went back from 1.2";
    StepFrames(21);
    EXPECT_THAT(_calls, ElementsAre("callback@30", "done@30"));
    EXPECT_FLOAT_EQ(_value, 1.0f);
}

// Join starts a child together with the one appended before it, and Insert takes a time from the
// start of the sequence. The latest end counts for the length: 1.0 + 0.5 = 1.5 s, including the
// empty stretch from 0.5 to 1.0.
TEST_F(SequenceTest, JoinAndInsertPlaceChildrenInParallel) {
    float joined = 0.0f;
    float inserted = 0.0f;
    Sequence& sequence = Tweens::NewSequence();
    sequence.Append(ValueTo(_value, 2.0f, 0.5f))
        .Join(ValueTo(joined, 1.0f, 0.25f))
        .Insert(1.0f, ValueTo(inserted, 1.0f, 0.5f))
        .InsertCallback(0.25f, [this] { Note("quarter"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    StepFrames(15);
    EXPECT_NEAR(_value, 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(joined, 1.0f);
    EXPECT_THAT(_calls, ElementsAre("quarter@15"));
    // Now at 75 frames, or 1.25 s, which is 0.25 s into the inserted child's 0.5 s.
    StepFrames(60);
    EXPECT_NEAR(inserted, 0.5f, 1e-3f);
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacksEachLoop) {
    // A lap lasts 0.2 s, or 12 frames, so frame 15 is 0.05 s into the second lap and three laps
    // are over by frame 36. The handle is kept because it can tell that the sequence has gone,
    // which a reference cannot.
    TweenHandle pulse = Pulse().AppendCallback([this] { Note("lap"); }).SetLoops(3);
    StepFrames(15);
    EXPECT_NEAR(_value, 1.1f, 1e-3f) << "second loop, first child";
    StepFrames(45);
    EXPECT_EQ(_calls.size(), 3u);
    EXPECT_FLOAT_EQ(_value, 1.0f);
    EXPECT_FALSE(pulse) << "the finished sequence is gone";
}

// The way back replays the interval first. At frame 45 (0.75 s) the timeline is back at 0.25 s
// with the value still 1; at frame 54 (0.9 s) it is at 0.1 s, giving 0.1 / 0.25 = 0.4.
TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    float value = 0.0f;
    Sequence& sequence = Tweens::NewSequence();
    sequence.Append(ValueTo(value, 1.0f, 0.25f)).AppendInterval(0.25f).SetLoops(2, LoopType::Yoyo);
    StepFrames(45);
    EXPECT_NEAR(value, 1.0f, 1e-3f);
    StepFrames(9);
    EXPECT_NEAR(value, 0.4f, 1e-3f);
    StepFrames(6);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

// A callback at time 0 runs in the first update, not while the sequence is being built. Rewinding
// restores the value at once without running it; it runs again in the first update after Play,
// which is frame 9 + 5 + 1 = 15.
TEST_F(SequenceTest, RewindShowsTheFirstFrameWithoutCallbacks) {
    Sequence& pulse = Pulse();
    pulse.InsertCallback(0.0f, [this] { Note("begin"); }).SetAutoKill(false);
    StepFrames(9);
    pulse.Rewind();
    EXPECT_FLOAT_EQ(_value, 1.0f);
    EXPECT_THAT(_calls, ElementsAre("begin@1"));
    StepFrames(5);
    EXPECT_FLOAT_EQ(_value, 1.0f) << "rewound means paused";
    pulse.Play();
    StepFrames(3);
    EXPECT_NEAR(_value, 1.1f, 1e-3f);
    EXPECT_THAT(_calls, ElementsAre("begin@1", "begin@15"));
}

TEST_F(SequenceTest, NestedSequencesAndRejectedChildren) {
    Sequence& outer = Tweens::NewSequence();
    outer.AppendInterval(0.1f).Append(Pulse());
    Tween& started = ValueTo(_value, 5.0f, 1.0f);
    // One update is enough for the tween to count as started, and from then on a sequence refuses
    // it with a log line and keeps its length.
    StepFrames(1);
    outer.Append(started);
    EXPECT_FLOAT_EQ(outer.Duration(), 0.3f) << "a started tween stays free";
    EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("cannot be added")));
    // The refused tween still runs by itself and would go on pulling the shared value towards 5
    // while the pulse drives it.
    started.Kill();
    // Frame 12 is 0.2 s: the 0.1 s interval and then the pulse's first child, which ends at 1.2
    // whatever value it started from. The nested sequence is not counted as active by itself, so
    // only the outer one remains.
    StepFrames(11);
    EXPECT_NEAR(_value, 1.2f, 1e-2f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

}  // namespace
