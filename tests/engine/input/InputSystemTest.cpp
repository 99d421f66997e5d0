/*
 * Checks how touches, mouse buttons, window events and replayed scripts become the state that
 * Input reports for a frame, and how input scripts are read and written. The engine tests queue
 * events, step frames and then read Input, because queued events take effect when a frame takes
 * them in. A press and its release never share a frame, so the later one is held back to the next.
 * Frames last 1/60 s by default, which decides when scripted touches fall due. The script tests
 * run without an engine and judge the parser by the text of its ContentError.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <bit>

#include "engine/core/ContentError.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/EngineTest.h"
#include "support/SdlEvents.h"

namespace {

using engine::Input;
using engine::InputSystem;
using engine::TouchAction;
using engine::TouchPhase;
using engine::Vector2;
using testing_support::MouseEvent;

class InputSystemTest : public testing_support::EngineTest {
protected:
    InputSystem& System() { return *GetEngine().GetSystem<InputSystem>(); }
    // The finger number is the device's own, which may be any value; Input reports a small id of
    // its own instead.
    void Queue(TouchAction action, int64_t finger, float x, float y) {
        System().QueueTouch(action, finger, {x, y});
    }
};

TEST_F(InputSystemTest, FingerGoesThroughBeganMovedStationaryEnded) {
    Queue(TouchAction::Down, 7, 100, 200);
    StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Device finger 7 is reported as id 0, the lowest one free.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));

    Queue(TouchAction::Move, 7, 110, 195);
    Queue(TouchAction::Move, 7, 130, 190);
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Measured from the position shown in the last frame: (130, 190) less (100, 200) is (30, -10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));  // both moves of the frame

    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    Queue(TouchAction::Up, 7, 130, 190);
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch stays visible for exactly one frame and is gone in the next.
    StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputSystemTest, PressAndReleaseBetweenFramesShowsBothPhases) {
    // Everything here arrives before a single frame, so the release has to be held back or game
    // code would miss the press.
    Queue(TouchAction::Down, 1, 10, 10);
    Queue(TouchAction::Move, 1, 20, 10);
    Queue(TouchAction::Up, 1, 20, 10);
    System().QueueMouseButton(0, true, {5, 5});
    System().QueueMouseButton(0, false, {5, 5});
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The move waits together with the lift, so Began reports the place where the finger went
    // down.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 10));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 10));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The button already counts as not held in the frame that reports its release.
    EXPECT_FALSE(Input::GetMouseButton(0));
    StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputSystemTest, FingerIdsAreTheLowestFreeAndSurviveOtherFingersLifting) {
    Queue(TouchAction::Down, 100, 1, 1);
    Queue(TouchAction::Down, 200, 2, 2);
    StepFrames(1);
    Queue(TouchAction::Up, 100, 1, 1);
    // The first frame shows finger 100 as ended, the second drops it and frees id 0. Finger 200
    // keeps id 1 although it is now first in the list.
    StepFrames(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    Queue(TouchAction::Down, 300, 3, 3);
    StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    // The new finger takes the free id 0 but is listed last, so a touch's index and its fingerId
    // must not be mixed up.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    // Looked up by finger id, not by index. An id that is not down gives an empty result instead
    // of a position.
    EXPECT_EQ(Input::PointerPosition(0), Vector2(3, 3));
    EXPECT_EQ(Input::PointerPosition(5), std::nullopt);
}

TEST_F(InputSystemTest, FocusLossCancelsEveryFingerDown) {
    Queue(TouchAction::Down, 1, 10, 10);
    StepFrames(1);
    // This press is still queued when the cancel arrives, so it must first be shown as begun.
    Queue(TouchAction::Down, 2, 20, 20);
    System().CancelAllTouches();
    StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);  // its cancel waits a frame
    StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    // The one left is the second finger; the first was dropped after its cancelled frame.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

// The run report's counts: a touch counts when a frame shows it, so a tap between two
// frames is one begun and one ended, and what was never seen go down counts for nothing.
TEST_F(InputSystemTest, CountsEachTouchOnceAsBegunAndOnceAsEndedOrCancelled) {
    Queue(TouchAction::Down, 1, 10, 10);
    Queue(TouchAction::Up, 1, 10, 10);
    Queue(TouchAction::Up, 9, 0, 0);      // never went down
    Queue(TouchAction::Cancel, 8, 0, 0);  // nor this one
    Queue(TouchAction::Down, 2, 20, 20);
    StepFrames(1);
    EXPECT_EQ(System().Counts().began, 2);
    EXPECT_EQ(System().Counts().ended, 0) << "the lift waits for the next frame";
    // Finger 1's lift is already queued, so it still counts as ended, and only finger 2 counts as
    // cancelled.
    System().CancelAllTouches();
    StepFrames(3);
    Queue(TouchAction::Up, 2, 20, 20);  // already cancelled
    StepFrames(1);
    EXPECT_EQ(System().Counts().began, 2);
    EXPECT_EQ(System().Counts().ended, 1);
    EXPECT_EQ(System().Counts().cancelled, 1);
}

TEST_F(InputSystemTest, ScriptReplaysAsTouchesAndLeftMouseAtGameTimes) {
    // Covers a comment line, a blank line and two events at the same time, all of which the parser
    // accepts.
    System().SetScript(engine::ParseInputScript(
        "# a tap\n0.05 down 100 200\n\n0.1 move 150 200\n0.1 up 150 200\n", "tap.txt"));
    StepFrames(2);  // t = 0.033
    EXPECT_EQ(Input::TouchCount(), 0);
    StepFrames(1);  // t = 0.05
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // A scripted touch also plays the left mouse button and moves the mouse position.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(100, 200, 0));
    StepFrames(3);  // t = 0.1: the move and the lift land in the same frame
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The phase can only show the lift, so the move is seen through the delta: 150 - 100 = 50.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(50, 0));
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(150, 200, 0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(System().ScriptFinished());
}

// What a recorded run sees is what its replay sees: the script's and the bot's touches,
// and the window's left button turned into the same scripted touches, each stamped with
// the time of the frame that took it in. Hovering, other buttons and the window's own
// fingers (SDL plays the first one as the mouse) are left out.
TEST_F(InputSystemTest, ARecorderGetsEveryScriptedTouchAtTheTimeOfTheFrameThatTakesItIn) {
    std::vector<engine::ScriptedTouch> recorded;
    System().SetRecorder([&](const engine::ScriptedTouch& touch) { recorded.push_back(touch); });
    System().SetScript(engine::ParseInputScript("0.05 down 100 200\n0.05 cancel 100 200\n", "s.txt"));
    // Both script events are due at 0.05 and are recorded with that time, though Input shows the
    // cancel one frame later.
    StepFrames(3);                                           // t = 0.05; the cancel waits a frame
    System().QueueScriptedTouch(TouchAction::Down, {5, 6});  // as the bot does, during a frame
    StepFrames(1);                                           // t = 0.0667
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    System().QueueScriptedTouch(TouchAction::Up, {5, 6});
    System().HandleSdlEvent(MouseEvent(SDL_MOUSEMOTION, 50, 60));  // hovering
    // The right button goes to the mouse state as button 1 and is never recorded.
    System().HandleSdlEvent(MouseEvent(SDL_MOUSEBUTTONDOWN, 9, 9, SDL_BUTTON_RIGHT));
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    System().HandleSdlEvent(finger);
    System().HandleSdlEvent(MouseEvent(SDL_MOUSEBUTTONDOWN, 10, 20));
    // Recorded as a move because the left button is now held, unlike the hovering motion above.
    System().HandleSdlEvent(MouseEvent(SDL_MOUSEMOTION, 30, 20));
    StepFrames(1);  // t = 0.0833
    System().HandleSdlEvent(MouseEvent(SDL_MOUSEBUTTONUP, 30, 20));
    System().HandleSdlEvent(MouseEvent(SDL_MOUSEBUTTONUP, 30, 20));  // a second lift is no touch
    StepFrames(4);
    EXPECT_TRUE(Input::GetMouseButton(1)) << "other buttons still work";

    // Window events count y downwards from the top, the engine upwards from the bottom, so a
    // window y of 20 is expected as the height less 20.
    const float top = static_cast<float>(engine::Screen::Height());
    const struct {
        double time;
        TouchAction action;
        Vector2 position;
    } expected[] = {
        {0.05, TouchAction::Down, {100, 200}},       {0.05, TouchAction::Cancel, {100, 200}},
        {0.0667, TouchAction::Down, {5, 6}},         {0.0833, TouchAction::Up, {5, 6}},
        {0.0833, TouchAction::Down, {10, top - 20}}, {0.0833, TouchAction::Move, {30, top - 20}},
        {0.1, TouchAction::Up, {30, top - 20}},
    };
    // Stops the test on a wrong count, as the loop would otherwise index past the expected table.
    ASSERT_EQ(recorded.size(), std::size(expected));
    for (size_t i = 0; i < recorded.size(); ++i) {
        SCOPED_TRACE(i);
        // The table rounds its times, such as 4/60 to 0.0667, so the tolerance has to cover that
        // rounding.
        EXPECT_NEAR(recorded[i].time, expected[i].time, 1e-4);
        EXPECT_EQ(recorded[i].action, expected[i].action);
        EXPECT_EQ(recorded[i].position, expected[i].position);
    }
    // One press each from the script, the direct call and the window. Only the last two were
    // lifted; the script's was cancelled.
    EXPECT_EQ(System().Counts().began, 3) << "the window's press was played as a touch";
    EXPECT_EQ(System().Counts().ended, 2);
}

TEST_F(InputSystemTest, PointerOverUiAnswersFromTheRegisteredQuery) {
    // Before a query is registered the answer is plainly no.
    EXPECT_FALSE(Input::IsPointerOverUi(engine::MOUSE_POINTER_ID));
    Input::SetPointerOverUiQuery([](int pointerId) { return pointerId == engine::MOUSE_POINTER_ID; });
    EXPECT_TRUE(Input::IsPointerOverUi(engine::MOUSE_POINTER_ID));
    EXPECT_FALSE(Input::IsPointerOverUi(0));
}

TEST(InputScriptTest, MalformedLinesNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each expected text is a fragment of the message. Trailing letters and nan are refused as
    // coordinates, and a negative time is refused like one that is not a number. In the last case
    // both lines are valid alone, and only their order is wrong.
    const Case cases[] = {
        {"0 down 1\n", "script.txt: line 1: expected 4 values, found 3"},
        {"0 down 1 2\nsoon up 1 2\n", "script.txt: line 2: time must be"},
        {"-1 down 1 2\n", "line 1: time must be"},
        {"0 press 1 2\n", "line 1: action must be down, move, up or cancel"},
        {"0 down 1 2x\n", "line 1: x and y must be numbers"},
        {"0 down 1 nan\n", "line 1: x and y must be numbers"},
        {"1 down 1 2\n0.5 up 1 2\n", "line 2: time goes backwards"},
    };
    for (const Case& c : cases) {
        try {
            engine::ParseInputScript(c.text, "script.txt");
            // Reached only if the parser accepted the line; otherwise the exception skips it.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
    // A file that cannot be opened raises the same error type as bad content, so callers need only
    // one handler.
    EXPECT_THROW(engine::LoadInputScript("/nonexistent/script.txt"), engine::ContentError);
}

TEST(InputScriptTest, ABadLineIsQuotedShortAndEscaped) {
    struct Case {
        std::string text;
        const char* expected;  // the whole quoted excerpt
    };
    // The first text gives its length, 14, because the zero byte inside would otherwise end it.
    // Quotes and backslashes are escaped as well, so the excerpt's own quotes stay unambiguous.
    // The line of 911 bytes is below the limit and is quoted in shortened form, while the one of
    // over 10 million bytes is refused by length without a quote.
    const Case cases[] = {
        {std::string("0 do\0wn 1 2\x01\xff\n", 14), R"(("0 do\x00wn 1 2\x01\xff"; expected)"},
        {"0 \"down\" 1 \\2\n", R"(("0 \x22down\x22 1 \x5c2"; expected)"},
        {"0 down 1 2 " + std::string(900, '7') + "\n",
         R"(("0 down 1 2 7777777777777777777777777777777777777777777777777..."; expected)"},
        {"0 down 1 2 " + std::string(10 << 20, 'x'), "line 1: longer than 1000 bytes"},
    };
    for (const Case& c : cases) {
        try {
            engine::ParseInputScript(c.text, "script.txt");
            ADD_FAILURE() << "accepted: " << c.text.substr(0, 40);
        } catch (const engine::ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.expected));
            // Holds for every case, so the size of the message does not grow with the input.
            EXPECT_LT(std::string(error.what()).size(), 200u);
        }
    }
}

TEST(InputScriptTest, AnEndlessFileIsRefusedAfterItsLimit) {
    try {
        // This device never runs out of data, so the limit has to apply to the bytes as they are
        // read; waiting for the end of the file would never finish.
        engine::LoadInputScript("/dev/zero");
        ADD_FAILURE() << "/dev/zero was taken for a script";
    } catch (const engine::ContentError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("/dev/zero: the input script is larger than 32 MB"));
    }
}

TEST(InputScriptTest, ParsesEveryActionWithWindowsLineEnds) {
    // The carriage returns must not end up in the last number, and the final line has no line end
    // at all. The last two events share the time 1, which does not count as going backwards.
    const engine::InputScript script =
        engine::ParseInputScript("0 down 1 2\r\n0.5 move 3.5 4\r\n1 cancel 3 4\r\n1 up 0 0", "s.txt");
    ASSERT_EQ(script.events.size(), 4u);
    EXPECT_EQ(script.events[1].action, TouchAction::Move);
    EXPECT_EQ(script.events[1].position, Vector2(3.5f, 4.0f));
    EXPECT_EQ(script.events[2].action, TouchAction::Cancel);
    EXPECT_DOUBLE_EQ(script.events[3].time, 1.0);
}

// A recording's header says how the run was played; a known setting with a bad value is
// an error naming the line, an unknown one is skipped.
TEST(InputScriptTest, RecordedSettingsAreReadFromTheirLines) {
    // A setting may be indented, may lack the space after its marker and may follow a touch line.
    // The first line is an ordinary comment, and the unknown colour is skipped.
    const engine::InputScript script = engine::ParseInputScript(
        "# made by hand\n#! seed 4294967295\n  #!frame-dt 0.02\n#! screen 540x1170\n#! colour blue\n"
        "0 down 1 2\n#! frames 600\n",
        "r.txt");
    // The largest value 32 bits can hold; the first bad case below is one higher and must be
    // refused, not wrapped to 0.
    EXPECT_EQ(script.seed, 4294967295u);
    EXPECT_EQ(script.frameDt, 0.02);
    ASSERT_TRUE(script.screen.has_value());
    EXPECT_EQ(script.screen->width, 540);
    EXPECT_EQ(script.screen->height, 1170);
    EXPECT_EQ(script.frames, 600);
    EXPECT_EQ(script.events.size(), 1u);
    // A setting that is not given stays empty, so it can be told apart from one given as zero.
    EXPECT_FALSE(engine::ParseInputScript("0 down 1 2\n", "s.txt").seed.has_value());

    const std::pair<const char*, const char*> bad[] = {
        {"#! seed 4294967296\n", "line 1: seed must be a whole number"},
        {"#! seed -1\n", "line 1: seed must be"},
        {"#! seed\n", "line 1: seed must be"},
        {"#! frame-dt 0\n", "line 1: frame-dt must be"},
        {"#! screen 540x\n", "line 1: screen must be WxH"},
        {"#! screen 10x10\n", "line 1: screen must be WxH"},
        {"\n#! frames 1.5\n", "line 2: frames must be a whole number"},
    };
    for (const auto& [text, expected] : bad) {
        try {
            engine::ParseInputScript(text, "r.txt");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const engine::ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(expected));
            EXPECT_THAT(error.what(), testing::HasSubstr("expected \"#! name value\""));
        }
    }
}

// A written line reads back as the very same touch: positions to the bit, the time within
// far less than a frame.
TEST(InputScriptTest, AWrittenTouchReadsBackAsItWas) {
    // The values are hard to keep in decimal: a third has no finite form, the smallest ones are
    // easily rounded to 0, and -0.0 can lose its sign.
    const engine::ScriptedTouch touches[] = {
        {0.0166666666, TouchAction::Down, {270.0f, 1169.5f}},
        {12345.678901, TouchAction::Move, {0.1f, 1.0f / 3.0f}},
        {1e-7, TouchAction::Cancel, {-0.0f, 8191.99951f}},
        {3.5, TouchAction::Up, {123.456787f, 7e-8f}},
    };
    for (const engine::ScriptedTouch& touch : touches) {
        const std::string line = engine::FormatScriptedTouch(touch);
        SCOPED_TRACE(line);
        const engine::InputScript read = engine::ParseInputScript(line, "r.txt");
        ASSERT_EQ(read.events.size(), 1u);
        // Half a microsecond, while a frame at 60 per second lasts more than 16 thousand.
        EXPECT_NEAR(read.events[0].time, touch.time, 5e-7);
        EXPECT_EQ(read.events[0].action, touch.action);
        // Compares the bits because == treats -0.0 and 0.0 as equal and would not notice a lost
        // sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(read.events[0].position.x),
                  std::bit_cast<uint32_t>(touch.position.x));
        EXPECT_EQ(std::bit_cast<uint32_t>(read.events[0].position.y),
                  std::bit_cast<uint32_t>(touch.position.y));
    }
}

}  // namespace
