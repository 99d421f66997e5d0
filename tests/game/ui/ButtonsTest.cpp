// The animated buttons: press and release, the enabled look, the pulse relative to the
// authored scale, the loading state, and the simpler rounded and squared buttons.
#include <gmock/gmock.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "game/chopper/FieldSetter.h"
#include "game/ui/FunctionalButton.h"
#include "game/ui/HTRoundedButton.h"
#include "game/ui/HTSquaredButton.h"

namespace {

using namespace game;
using chopper_test::SetField;
using chopper_test::SetReference;
using engine::Vector3;

// The raw pointers below refer to the parts of the button made last, so a test that calls
// MakeButton() again loses its hold on the earlier parts.
class ButtonsTest : public ui_test::UiTest {
protected:
    void TearDown() override {
        sprites.clear();
        UiTest::TearDown();
    }
    // A 400 x 150 button in the middle of a 540 x 1170 screen, built as content would.
    FunctionalButton& MakeButton(float scale, bool pulse, bool withLeftIcon, bool shine = false) {
        engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& object = *engine::GameObject::Create("Start");
        // Inactive while it is put together, so the button first becomes active with its fields
        // and references already set.
        object.SetActive(false);
        object.GetTransform().SetParent(&canvas.GetTransform(), false);
        // This is the authored scale that the pulse is measured against, so it has to be in place
        // before the button is activated.
        object.GetTransform().SetLocalScale(Vector3(scale));
        object.AddComponent<engine::RectTransform>()->SetSizeDelta({400, 150});
        group = object.AddComponent<engine::CanvasGroup>();
        background = object.AddComponent<engine::Image>();
        background->SetSprite(Sprite("ButtonGreen"));
        object.AddComponent<engine::Button>();
        engine::GameObject& left = *engine::GameObject::Create("Left");
        left.GetTransform().SetParent(&object.GetTransform(), false);
        left.AddComponent<engine::RectTransform>();
        leftIcon = left.AddComponent<engine::Image>();
        // Without a sprite the icon object still exists; the loading test relies on that to see an
        // empty icon hidden, then borrowed for the spinner.
        if (withLeftIcon) leftIcon->SetSprite(Sprite("Arrow"));
        auto* button = object.AddComponent<FunctionalButton>();
        EXPECT_TRUE(SetField(*button, "_enableScaleAnimation", pulse));
        EXPECT_TRUE(SetField(*button, "_scaleAnimInterval", 1.0f));
        EXPECT_TRUE(SetReference(*button, "_buttonImage", background));
        EXPECT_TRUE(SetReference(*button, "_buttonCanvasGroup", group));
        EXPECT_TRUE(SetReference(*button, "_leftImage", leftIcon));
        EXPECT_TRUE(SetReference(*button, "_loadingSprite", Sprite("Spinner")));
        EXPECT_TRUE(SetReference(*button, "_disableButtonSprite", Sprite("Disabled")));
        if (shine) {
            engine::GameObject& stripe = *engine::GameObject::Create("Shine");
            stripe.GetTransform().SetParent(&object.GetTransform(), false);
            stripeRect = stripe.AddComponent<engine::RectTransform>();
            // The pass runs from here to the mirrored x of +200, which is 400 units in the 0.5 s
            // set below, followed by a pause of 1 s.
            stripeRect->SetAnchoredPosition({-200, 0});
            EXPECT_TRUE(SetField(*button, "_enableShine", true));
            EXPECT_TRUE(SetField(*button, "_shineAnimDuration", 0.5f));
            EXPECT_TRUE(SetField(*button, "_shineInterval", 1.0f));
            EXPECT_TRUE(SetReference(*button, "_shineRectTransform", stripeRect));
        }
        object.SetActive(true);
        return *button;
    }
    // Plain 2 x 2 sprites told apart by name.
    engine::Sprite* Sprite(const std::string& name) {
        // The first request for a name makes an empty slot that the next line fills with 2 x 2 x 4
        // = 16 bytes. Later requests give the same pointer, which lets tests compare GetSprite()
        // with Sprite("Disabled") directly.
        auto& sprite = sprites[name];
        if (!sprite) sprite = std::make_unique<engine::Sprite>(name, 2, 2, std::vector<uint8_t>(16, 255));
        return sprite.get();
    }
    // Reading x is enough because MakeButton() gives the button the same scale on all axes.
    static float ScaleOf(const FunctionalButton& button) { return button.GetTransform().LocalScale().x; }

    std::map<std::string, std::unique_ptr<engine::Sprite>> sprites;
    engine::RectTransform* stripeRect = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Image* background = nullptr;
    engine::Image* leftIcon = nullptr;
};

TEST_F(ButtonsTest, AFingerOnTheButtonShrinksItAndReleasingBouncesItBack) {
    FunctionalButton& button = MakeButton(1.0f, false, false);
    StepFrames(1);
    // (270, 585) is the middle of the 540 x 1170 screen and so of the button.
    Touch(engine::TouchAction::Down, 270, 585);
    StepSeconds(0.25f);
    EXPECT_NEAR(ScaleOf(button), FunctionalButton::PRESSED_SCALE, 1e-3f);
    Touch(engine::TouchAction::Up, 270, 585);
    // Part of the way back, so the check just asks for more than the pressed scale; another 0.25 s
    // makes 0.45 s, past the 0.4 s return.
    StepSeconds(0.2f);
    EXPECT_GT(ScaleOf(button), FunctionalButton::PRESSED_SCALE);
    StepSeconds(0.25f);
    EXPECT_NEAR(ScaleOf(button), 1.0f, 1e-3f) << "back in 0.4 s";
}

TEST_F(ButtonsTest, ADisabledButtonShowsItsDisabledSpriteAtSeventyPercentAndTakesNoTouch) {
    FunctionalButton& button = MakeButton(1.0f, false, false);
    button.SetButtonEnabled(false);
    EXPECT_EQ(background->GetSprite(), Sprite("Disabled"));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.7f);
    EXPECT_FALSE(group->Interactable());
    // With raycasts let through, the touch below finds no button, which is why the scale has to
    // stay at exactly 1.
    EXPECT_FALSE(group->BlocksRaycasts());
    StepFrames(1);
    Touch(engine::TouchAction::Down, 270, 585);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f) << "no hit, no press";
    Touch(engine::TouchAction::Up, 270, 585);
    button.SetButtonEnabled(true);
    // The original sprite was replaced while disabled, so the button must have remembered it to
    // put it back.
    EXPECT_EQ(background->GetSprite(), Sprite("ButtonGreen"));
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(ButtonsTest, ThePulseIsRelativeToTheAuthoredScaleAndStopRestoresIt) {
    FunctionalButton& button = MakeButton(1.2f, true, false);
    button.StartAnimation();
    // Both start outside the range the scale can take here, so the first frame replaces them.
    float highest = 0.0f, lowest = 10.0f;
    for (int frame = 0; frame < 66; ++frame) {  // 1.1 s: one beat
        StepFrames(1);
        highest = std::max(highest, ScaleOf(button));
        lowest = std::min(lowest, ScaleOf(button));
    }
    // The beat goes from 5 percent above to 10 percent below the authored scale: 1.2 x 1.05 = 1.26
    // and 1.2 x 0.9 = 1.08. A pulse around 1 would miss both. The tolerance allows for peaks that
    // fall between two frames.
    EXPECT_NEAR(highest, 1.26f, 2e-3f);
    EXPECT_NEAR(lowest, 1.08f, 2e-3f);
    EXPECT_NEAR(ScaleOf(button), 1.2f, 2e-3f);
    // 1.1 s plus 1.15 s makes 2.25 s, while the beat and the 1 s interval take about 2.1 s, so the
    // next beat is roughly 0.15 s old and still on its rise.
    StepSeconds(1.15f);  // the pause, then the next beat has begun
    EXPECT_GT(ScaleOf(button), 1.2f);
    button.StopAnimation();
    // No frame is stepped in between, so StopAnimation() itself must put the scale back.
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.2f);
    EXPECT_FALSE(button.IsAnimating());

    FunctionalButton& still = MakeButton(1.0f, false, false);
    still.StartAnimation();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(still), 1.0f) << "neither pulse nor shine: nothing moves";
}

TEST_F(ButtonsTest, TheShineCrossesToTheMirroredPlaceThenWaitsAtItsStart) {
    FunctionalButton& button = MakeButton(1.0f, false, false, true);
    button.StartAnimation();
    StepSeconds(0.25f);
    // Half of the 0.5 s pass leads from -200 to 0. One frame moves the stripe about 13 units, so a
    // tolerance of 8 is a little over half a frame.
    EXPECT_NEAR(stripeRect->AnchoredPosition().x, 0.0f, 8.0f) << "linear";
    // Now at 0.75 s, a quarter second into the pause; the later check at 1.75 s falls as far into
    // the second pass, which starts at 1.5 s.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(stripeRect->AnchoredPosition().x, -200.0f) << "back at its start for the pause";
    StepSeconds(1.0f);
    EXPECT_GT(stripeRect->AnchoredPosition().x, -200.0f) << "the next pass";
    button.StopAnimation();
    EXPECT_FLOAT_EQ(stripeRect->AnchoredPosition().x, -200.0f);
}

TEST_F(ButtonsTest, TheLoadingStateSpinsTheLeftIconAndClearingItRestoresTheIcon) {
    // Each round adds another button and points leftIcon and group at its parts; the checks
    // therefore concern the newest button.
    for (const bool hadIcon : {false, true}) {
        FunctionalButton& button = MakeButton(1.0f, true, hadIcon);
        EXPECT_EQ(leftIcon->GetGameObject().ActiveSelf(), hadIcon) << "shown exactly when it has a sprite";
        button.SetLoadingState(true);
        EXPECT_TRUE(leftIcon->GetGameObject().ActiveSelf());
        EXPECT_EQ(leftIcon->GetSprite(), Sprite("Spinner"));
        EXPECT_FALSE(group->Interactable());
        EXPECT_FALSE(button.IsAnimating()) << "no pulse while loading";
        StepSeconds(0.75f);
        // A quarter of the 3 s turn is 90 degrees clockwise, which reads as 270. The tolerance of
        // 2 degrees is one frame of turning.
        EXPECT_NEAR(leftIcon->GetTransform().LocalEulerAngles().z, 270.0f, 2.0f) << "a turn in 3 s";
        button.SetLoadingState(false);
        EXPECT_EQ(leftIcon->GetGameObject().ActiveSelf(), hadIcon);
        EXPECT_TRUE(group->Interactable());
        // The test never calls StartAnimation(), so the button has to start the pulse by itself
        // once loading ends.
        EXPECT_TRUE(button.IsAnimating()) << "the pulse starts again";
        // An upright icon may read as just above 0 or just below 360. Adding 180 before wrapping
        // brings both close to 180: 359.995 becomes 179.995.
        EXPECT_NEAR(std::fmod(leftIcon->GetTransform().LocalEulerAngles().z + 180.0f, 360.0f), 180.0f, 1e-2f)
            << "the icon is back upright";
    }
}

TEST_F(ButtonsTest, RoundedAndSquaredButtonsSwitchTheirLookAndInput) {
    engine::GameObject& object = *engine::GameObject::Create("Next");
    object.AddComponent<engine::RectTransform>();
    auto* ownGroup = object.AddComponent<engine::CanvasGroup>();
    object.SetActive(false);
    auto* rounded = object.AddComponent<HTRoundedButton>();
    // Set while the object is inactive, so the button is never active with its twinkle on.
    ASSERT_TRUE(SetField(*rounded, "_useTwinkleEffect", false));
    object.SetActive(true);
    rounded->SetInteractable(false);
    EXPECT_FLOAT_EQ(ownGroup->Alpha(), 0.4f);
    EXPECT_FALSE(ownGroup->Interactable() || ownGroup->BlocksRaycasts());
    // The button is still not interactable here: the pulse does not depend on its taking input.
    rounded->StartAnimation();
    StepSeconds(0.3f);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.05f, 2e-3f);
    rounded->StopAnimation();
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f);

    // Both components work on the same CanvasGroup, so showing the squared button also switches
    // back on the input that the rounded one had turned off.
    auto* squared = object.AddComponent<HTSquaredButton>();
    squared->SetVisible(false);
    EXPECT_FLOAT_EQ(ownGroup->Alpha(), 0.0f);
    squared->SetVisible(true);
    EXPECT_FLOAT_EQ(ownGroup->Alpha(), 1.0f);
    EXPECT_TRUE(ownGroup->Interactable() && ownGroup->BlocksRaycasts());
}

}  // namespace
