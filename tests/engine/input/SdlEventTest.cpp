// Window events become touches and mouse state in screen pixels from the bottom-left.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/EngineTest.h"
#include "support/SdlEvents.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// Feeds hand-made SDL events to the input system and reads the outcome through the static Input
// calls. The helpers hand an event over at once, but the tests run StepFrames before each check,
// so that a frame has taken the event in. Every finger event carries the same id, which makes down
// and motion one touch.
class SdlEventTest : public testing_support::EngineTest {
protected:
    void Send(const SDL_Event& event) { GetEngine().GetSystem<engine::InputSystem>()->HandleSdlEvent(event); }
    void Finger(uint32_t type, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = 42;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Send(event);
    }
    void Mouse(uint32_t type, int x, int y) { Send(testing_support::MouseEvent(type, x, y)); }
};

TEST_F(SdlEventTest, FingersArriveInScreenPixelsWithYUp) {
    Finger(SDL_FINGERDOWN, 0.5f, 0.25f);  // a quarter down from the top
    StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    // SDL gives fingers as fractions of the window; on a 540 by 1170 screen that is 0.5 * 540 =
    // 270 and (1 - 0.25) * 1170 = 877.5.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(270.0f, 877.5f));
    Finger(SDL_FINGERMOTION, 0.5f, 0.5f);
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0.0f, -292.5f));

    // No finger-up is sent: losing the focus has to end the touch by itself.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(SdlEventTest, MouseButtonsAndMotionFlipYToTheBottomLeft) {
    Mouse(SDL_MOUSEMOTION, 10, 20);
    StepFrames(1);
    // Mouse events come in whole pixels from the top: 1170 - 20 = 1150.
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(10.0f, 1150.0f, 0.0f));
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 1170);
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(100.0f, 0.0f, 0.0f));
    Mouse(SDL_MOUSEBUTTONUP, 100, 1170);
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

}  // namespace
