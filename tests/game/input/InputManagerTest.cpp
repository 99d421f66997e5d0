// The press that InputManager follows: phases, drag measures, the base point and events.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/services/Platform.h"
#include "game/core/InGameEvents.h"
#include "game/input/InputManager.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using game::InGameEvents;
using game::InputEventType;
using game::InputManager;
using game::SATouchPhase;

// Remembers what a BeginTouch listener sees of the press that is beginning.
class BeginTouchProbe final : public engine::Component, public game::IEventSubscribable<InputEventType> {
public:
    CHOPPER_COMPONENT(BeginTouchProbe)
    void Awake() override { InGameEvents::Subscribe(this); }
    // Pairs with the subscription made in Awake, so no event reaches a destroyed probe.
    void OnDestroy() override { InGameEvents::Dispose(this); }
    void OnTriggerEvent(InputEventType eventType) override {
        if (eventType == InputEventType::BeginTouch)
            pressedOnGuiAtBegin = InputManager::Instance()->PressedOnGui();
    }
    bool pressedOnGuiAtBegin = false;
};

// Creates one InputManager per test and feeds it queued mouse or touch events. Nothing queued is
// seen until StepFrames runs, so tests queue first, step, and then read the manager's state and
// the raise counts.
class InputManagerTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The screen size is static and Create changes it, so it is put back for the tests that
        // follow.
        engine::Screen::SetSize(540, 1170);
        EngineTest::TearDown();
    }

    // Touch mode is what phones use; every other platform reads the mouse.
    InputManager& Create(int screenWidth = 540, bool touchMode = false) {
        // The size must be set before the component exists: the manager takes its drag radius from
        // the width at creation and keeps it, 150 pixels for a width of 1000.
        engine::Screen::SetSize(screenWidth, 1920);
        if (touchMode) engine::Platform::SetCurrent(engine::RuntimePlatform::Android);
        manager = GetEngine().CreateGameObject("InputManager")->AddComponent<InputManager>();
        return *manager;
    }
    engine::InputSystem& System() { return *GetEngine().GetSystem<engine::InputSystem>(); }
    void MouseDown(float x, float y) { System().QueueMouseButton(0, true, {x, y}); }
    void MouseMove(float x, float y) { System().QueueMouseMove({x, y}); }
    void MouseUp(float x, float y) { System().QueueMouseButton(0, false, {x, y}); }
    void Finger(engine::TouchAction action, float x, float y, int64_t finger = 1) {
        System().QueueTouch(action, finger, {x, y});
    }
    static int Raised(InputEventType type) { return InGameEvents::RaiseCount(type); }

    InputManager* manager = nullptr;
};

// Checks that the press and all its measures are reset. The phase is left to the caller, because
// the reset state occurs with both Ended and Canceled.
void ExpectIdle(const InputManager& input) {
    EXPECT_FALSE(input.IsPressed());
    for (const Vector3& value :
         {input.FirstTouchPos(), input.PrevTouchPos(), input.CurrentTouchPos(), input.DeltaPosition(),
          input.InputBasePos(), input.DragDirection(), input.DragDirFromInputPos()}) {
        // Exact comparison is right here, since the values are reset to zero and not reached by
        // arithmetic.
        EXPECT_EQ(value, Vector3(0.0f));
    }
    for (const float value : {input.DragDistance(), input.DragDisFromInputPos(), input.DragDisFromPrevPos(),
                              input.DragAngle(), input.DragAngleFromInputPos()}) {
        EXPECT_EQ(value, 0.0f);
    }
}

TEST_F(InputManagerTest, APressEndingTheFrameAfterItBeganRaisesBothEventsAndNoDrag) {
    InputManager& input = Create();
    EXPECT_EQ(input.TouchPhase(), SATouchPhase::None);
    MouseDown(200, 300);
    // Press and release are queued before the same frame, yet they show up as Began in the first
    // frame and Ended in the second, so a quick tap is not lost.
    MouseUp(200, 300);
    StepFrames(1);
    EXPECT_EQ(input.TouchPhase(), SATouchPhase::Began);
    EXPECT_TRUE(input.IsPressed());
    EXPECT_EQ(input.FirstTouchPos(), Vector3(200, 300, 0));
    EXPECT_EQ(input.InputBasePos(), Vector3(200, 300, 0));
    EXPECT_EQ(input.DragDistance(), 0.0f);
    EXPECT_EQ(Raised(InputEventType::BeginTouch), 1);
    StepFrames(1);
    EXPECT_EQ(input.TouchPhase(), SATouchPhase::Ended);
    EXPECT_EQ(Raised(InputEventType::EndTouch), 1);
    ExpectIdle(input);
    StepFrames(1);
    EXPECT_EQ(input.TouchPhase(), SATouchPhase::None);
    // Still one: the frame after the release returns to None without raising the event again.
    EXPECT_EQ(Raised(InputEventType::EndTouch), 1);
}

// The 300-pixel drag of a 1080-wide screen, in both modes: the base point trails 162 pixels
// behind the finger and stays put while the finger comes back inside that radius.
class InputManagerDragTest : public InputManagerTest, public testing::WithParamInterface<bool> {};

TEST_P(InputManagerDragTest, DragRightPullsTheBasePointAlongAtTheMaximumDistance) {
    const bool touchMode = GetParam();
    InputManager& input = Create(1080, touchMode);
    // The radius is 15 percent of the screen width: 0.15 x 1080 = 162.
    EXPECT_FLOAT_EQ(input.DragMaxDistance(), 162.0f);
    // Lets one script drive both modes. In mouse mode an action other than Down or Move releases
    // the button.
    const auto press = [&](engine::TouchAction action, float x, float y) {
        if (touchMode) return Finger(action, x, y);
        if (action == engine::TouchAction::Down) return MouseDown(x, y);
        if (action == engine::TouchAction::Move) return MouseMove(x, y);
        MouseUp(x, y);
    };
    press(engine::TouchAction::Down, 100, 500);
    StepFrames(1);
    press(engine::TouchAction::Move, 400, 500);
    StepFrames(1);
    EXPECT_EQ(input.TouchPhase(), SATouchPhase::Moved);
    EXPECT_FLOAT_EQ(input.DragAngle(), 90.0f);
    EXPECT_FLOAT_EQ(input.DragDistance(), 300.0f);
    EXPECT_FLOAT_EQ(input.DragDisFromInputPos(), 300.0f);  // measured before the pull
    EXPECT_FLOAT_EQ(input.DragAngleFromInputPos(), 90.0f);
    EXPECT_EQ(input.DeltaPosition(), Vector3(300, 0, 0));
    EXPECT_EQ(input.PrevTouchPos(), Vector3(100, 500, 0));
    // The base is pulled to 162 pixels behind the finger: 400 - 162 = 238.
    EXPECT_TRUE(engine::Approximately(input.InputBasePos(), Vector3(238, 500, 0)));

    press(engine::TouchAction::Move, 300, 500);  // 62 pixels from the base: inside
    StepFrames(1);
    EXPECT_TRUE(engine::Approximately(input.InputBasePos(), Vector3(238, 500, 0)));
    EXPECT_NEAR(input.DragDisFromInputPos(), 62.0f, 1e-3f);
    // Measured from the previous position, 400 to 300, whereas the 62 above is measured from the
    // base point, 300 - 238.
    EXPECT_FLOAT_EQ(input.DragDisFromPrevPos(), 100.0f);
    EXPECT_FLOAT_EQ(input.DragAngleFromInputPos(), 90.0f);

    press(engine::TouchAction::Move, 100, 500);  // 138 left of the base: still inside
    StepFrames(1);
    EXPECT_TRUE(engine::Approximately(input.InputBasePos(), Vector3(238, 500, 0)));
    // The finger is now left of the base, so the angle flips to 270, although the base itself has
    // not moved.
    EXPECT_FLOAT_EQ(input.DragAngleFromInputPos(), 270.0f);
    // Zero because the finger is back at the point where the press began, however far it travelled
    // in between.
    EXPECT_EQ(input.DragDistance(), 0.0f);
    press(engine::TouchAction::Up, 100, 500);
    StepFrames(1);
    ExpectIdle(input);
    EXPECT_EQ(Raised(InputEventType::EndTouch), 1);
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, InputManagerDragTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                             // The name becomes the test's suffix, so a failure tells which input
                             // mode broke.
                             return param.param ? "Touch" : "Mouse";
                         });

TEST_F(InputManagerTest, APressBegunOnUiStaysOnUiAfterLeavingIt) {
    InputManager& input = Create();
    BeginTouchProbe* probe = GetEngine().CreateGameObject("Probe")->AddComponent<BeginTouchProbe>();
    // A button in the bottom-left corner.
    engine::Input::SetPointerOverUiQuery([](int pointerId) {
        // The position is optional, so it is checked before use; a pointer without one counts as
        // not over the button.
        const auto position = engine::Input::PointerPosition(pointerId);
        return position && position->x < 100.0f && position->y < 100.0f;
    });
    MouseDown(50, 50);
    StepFrames(1);
    EXPECT_FALSE(probe->pressedOnGuiAtBegin);  // set only after BeginTouch
    EXPECT_TRUE(input.PressedOnGui());
    EXPECT_FALSE(input.PressedExceptGui());
    MouseMove(400, 600);
    // Several frames away from the button show that the flag is decided once, at the press, and
    // not from the current position.
    StepFrames(3);
    EXPECT_TRUE(input.IsPressed());
    EXPECT_TRUE(input.PressedOnGui());
    EXPECT_FALSE(input.PressedExceptGui());
    MouseUp(400, 600);
    StepFrames(1);
    EXPECT_TRUE(input.PressedOnGui());  // kept until the next press begins

    MouseDown(400, 600);
    StepFrames(1);
    // The second press began off the button, but during BeginTouch the probe still sees the flag
    // of the first press. Listeners of BeginTouch therefore can't rely on PressedOnGui for the
    // press that is starting.
    EXPECT_TRUE(probe->pressedOnGuiAtBegin);
    EXPECT_FALSE(input.PressedOnGui());
    EXPECT_TRUE(input.PressedExceptGui());
}

TEST_F(InputManagerTest, ACancelledTouchResetsEverythingWithoutEndTouch) {
    InputManager& input = Create(540, true);
    Finger(engine::TouchAction::Down, 100, 100);
    Finger(engine::TouchAction::Down, 300, 300, 2);  // a second finger is ignored
    StepFrames(1);
    Finger(engine::TouchAction::Move, 150, 180);
    Finger(engine::TouchAction::Move, 200, 200, 2);
    StepFrames(1);
    EXPECT_EQ(input.CurrentTouchPos(), Vector3(150, 180, 0));
    // Only finger 1 counts: (150, 180) - (100, 100) = (50, 80). Following finger 2 would have
    // given other values.
    EXPECT_EQ(input.DeltaPosition(), Vector3(50, 80, 0));
    StepFrames(1);
    EXPECT_EQ(input.TouchPhase(), SATouchPhase::Stationary);
    EXPECT_EQ(input.CurrentTouchPos(), Vector3(150, 180, 0));
    EXPECT_EQ(input.DeltaPosition(), Vector3(50, 80, 0));  // a still finger changes nothing
    Finger(engine::TouchAction::Cancel, 150, 180);
    StepFrames(1);
    EXPECT_EQ(input.TouchPhase(), SATouchPhase::Canceled);
    ExpectIdle(input);
    EXPECT_EQ(Raised(InputEventType::BeginTouch), 1);
    // A cancel raises no EndTouch, so a listener that waits for it to finish a press hears nothing
    // in this case.
    EXPECT_EQ(Raised(InputEventType::EndTouch), 0);
}

// A mouse has no Stationary phase here. Unlike a still finger, which keeps its last delta, a still
// mouse gets a delta of zero.
TEST_F(InputManagerTest, AHeldMouseReportsMovedEveryFrameWithZeroDelta) {
    InputManager& input = Create();
    MouseDown(120, 240);
    StepFrames(1);
    for (int frame = 0; frame < 3; ++frame) {
        StepFrames(1);
        EXPECT_EQ(input.TouchPhase(), SATouchPhase::Moved);
        EXPECT_EQ(input.DeltaPosition(), Vector3(0.0f));
        EXPECT_EQ(input.CurrentTouchPos(), Vector3(120, 240, 0));
        EXPECT_EQ(input.DragDistance(), 0.0f);
    }
    MouseMove(130, 240);
    StepFrames(1);
    EXPECT_EQ(input.DeltaPosition(), Vector3(10, 0, 0));
    StepFrames(1);
    // The delta of 10 lasts for one frame only and drops to zero as soon as the mouse rests.
    EXPECT_EQ(input.DeltaPosition(), Vector3(0.0f));
}

// Angles run from 0 up to 360 and are not negative: left is 270, not -90, and up-left is 360 - 45
// = 315. A zero direction has no angle and gives 0.
TEST_F(InputManagerTest, AnglesRunClockwiseFromTheTopOfTheScreen) {
    const std::pair<Vector3, float> cases[] = {
        {{0, 1, 0}, 0.0f},    {{1, 0, 0}, 90.0f},   {{0, -1, 0}, 180.0f},
        {{-1, 0, 0}, 270.0f}, {{-1, 1, 0}, 315.0f}, {{0, 0, 0}, 0.0f},
    };
    for (const auto& [direction, angle] : cases)
        EXPECT_FLOAT_EQ(InputManager::GetAngle(direction), angle) << direction.x << "," << direction.y;
}

TEST_F(InputManagerTest, ADuplicateManagerGoesAndTheFirstKeepsItsRadius) {
    InputManager& first = Create(1000);
    // A manager that took its radius from this width would have 300, so the 150 checked below
    // proves that the first one kept its own.
    engine::Screen::SetSize(2000, 1000);
    GetEngine().CreateGameObject("Duplicate")->AddComponent<InputManager>();
    MouseDown(100, 100);
    // The duplicate may last into this frame, so the press is queued beforehand to catch a second
    // BeginTouch from it.
    StepFrames(1);
    EXPECT_EQ(engine::FindObjectsOfType<InputManager>().size(), 1u);
    EXPECT_EQ(InputManager::Instance(), &first);
    EXPECT_FLOAT_EQ(first.DragMaxDistance(), 150.0f);
    EXPECT_EQ(Raised(InputEventType::BeginTouch), 1);  // not again from the duplicate's last frame
}

}  // namespace
