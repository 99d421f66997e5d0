// The loading curtain: fades, the caption pulse and the callbacks.
#include <gmock/gmock.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/tween/Tweens.h"
#include "game/core/LoadingWindow.h"
#include "support/EngineTest.h"

namespace {

using namespace game;
using testing_support::EngineTest;

// Drives one loading curtain per test, built from its template, by calling Show and Hide and then
// stepping engine time. Two alphas are watched: the group's, which is the fade of the whole
// curtain, and the caption's, which pulses while the curtain is raised. The callbacks count into
// _calls, so a check can tell one call from none or two.
class LoadingWindowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& curtain =
            *engine::Instantiate(engine::Resources::Database().LoadTemplate("Flow/LoadingCurtain"));
        _window = curtain.GetComponent<LoadingWindow>();
        _group = curtain.GetComponent<engine::CanvasGroup>();
        _caption = curtain.GetComponentInChildren<engine::Text>();
    }

    LoadingWindow* _window = nullptr;
    engine::CanvasGroup* _group = nullptr;
    engine::Text* _caption = nullptr;
    int _calls = 0;
};

TEST_F(LoadingWindowTest, ShowWithNoFadeIsOpaqueAtOnceAndCallsBack) {
    _window->Show(0.0f, [this] { ++_calls; });
    EXPECT_TRUE(_group->BlocksRaycasts()) << "input is blocked at once";
    EXPECT_FLOAT_EQ(_group->Alpha(), 1.0f) << "opaque before any frame";
    EXPECT_EQ(_calls, 1);
    StepFrames(1);
    EXPECT_EQ(_calls, 1) << "called back once";
    _window->Show(0.0f);  // the callback may be absent
    StepFrames(1);
    EXPECT_EQ(LoadingWindow::Instance(), _window);
    // A raised curtain lowered at once is clear at once, with the caption restored.
    _window->Hide(0.0f, [this] { ++_calls; });
    EXPECT_FLOAT_EQ(_group->Alpha(), 0.0f);
    EXPECT_FALSE(_group->BlocksRaycasts());
    EXPECT_FLOAT_EQ(_caption->Alpha(), 1.0f);
    EXPECT_EQ(_calls, 2);
}

TEST_F(LoadingWindowTest, TheCaptionPulsesWhileRaisedAndIsRestoredByHide) {
    // The pulse is read at 0.4 s, after the 0.3 s fade is over, and again at 0.6 s, when the
    // caption must have turned back up from PULSE_ALPHA.
    _window->Show(0.3f);
    StepSeconds(0.4f);
    EXPECT_NEAR(_caption->Alpha(), LoadingWindow::PULSE_ALPHA, 0.01f);
    StepSeconds(0.2f);
    EXPECT_GT(_caption->Alpha(), 0.6f) << "back and forth";
    EXPECT_FLOAT_EQ(_group->Alpha(), 1.0f);

    _window->Hide(0.3f, [this] { ++_calls; });
    // Half of the 0.3 s fade, so a linear alpha is 1 - 0.15 / 0.3 = 0.5. Input stays blocked until
    // the fade ends.
    StepSeconds(0.15f);
    EXPECT_NEAR(_group->Alpha(), 0.5f, 0.05f) << "linear fade";
    EXPECT_TRUE(_group->BlocksRaycasts());
    StepSeconds(0.2f);
    EXPECT_EQ(_calls, 1);
    EXPECT_FLOAT_EQ(_group->Alpha(), 0.0f);
    EXPECT_FALSE(_group->BlocksRaycasts());
    EXPECT_FLOAT_EQ(_caption->Alpha(), 1.0f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(_caption->Alpha(), 1.0f) << "the pulse has stopped";

    _window->Show(0.3f);
    StepSeconds(0.2f);
    EXPECT_LT(_caption->Alpha(), 0.9f) << "a fresh pulse";
}

TEST_F(LoadingWindowTest, AShowDuringAHideLeavesTheCurtainRaisedAndBlocking) {
    _window->Show(0.0f);
    StepFrames(1);
    _window->Hide(0.3f);
    StepSeconds(0.1f);
    // The hide has 0.2 s left here. The 0.5 s step runs past its end and past the new 0.3 s fade,
    // so a hide still running would show up as a clear curtain or unblocked input.
    _window->Show(0.3f, [this] { ++_calls; });
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(_group->Alpha(), 1.0f);
    EXPECT_TRUE(_group->BlocksRaycasts());
    EXPECT_EQ(_calls, 1);
    EXPECT_LT(_caption->Alpha(), 1.0f) << "still pulsing";
}

}  // namespace
