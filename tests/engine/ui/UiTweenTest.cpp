// Tweens of anchored positions, sizes and fill amounts.
#include "UiFixture.h"
#include "engine/ui/UiTweens.h"

namespace {

using namespace engine;
using ui_testing::UiTest;

// Starts tweens on UI elements, steps the engine for a set time and compares the layout with the
// value expected midway or after the end.
class UiTweenTest : public UiTest {};

TEST_F(UiTweenTest, HeaderSlidesToThirtyPercentOfItsHeight) {
    RectTransform* header = MakeRect("Header", nullptr, {0, 0}, {1080, 300});
    header->SetAnchoredPositionY(header->RectHeight());  // set out of place, as the failed window does
    const float y = header->AnchoredPosition().y;
    // The goal is 300 - 0.7 * 300 = 90, so linear easing has covered 105 of the 210 units, down to
    // 195, after half of the 0.4 seconds.
    UiTweens::AnchorPosY(*header, y - 0.7f * y, 0.4f).SetEase(Ease::Linear);
    StepSeconds(0.2f);
    EXPECT_NEAR(header->AnchoredPosition().y, 195.0f, 3.0f);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(header->AnchoredPosition().y, 90.0f);
    EXPECT_EQ(header->AnchoredPosition().x, 0.0f);
}

TEST_F(UiTweenTest, TabHeightFillAmountAndTargetDeath) {
    RectTransform* tab = MakeRect("CharTab", nullptr, {0, 0}, {200, 80});
    tab->SetAnchors({0, 0}, {0, 1});  // stretched vertically: the height comes from the parent too
    tab->SetSizeWithCurrentAnchors(RectAxis::Vertical, 80);
    UiTweens::Size(*tab, RectAxis::Vertical, 110, 0.2f);
    Image* gauge = MakeGraphic("Gauge", nullptr);
    gauge->SetType(ImageType::Filled);
    gauge->SetFillAmount(0.0f);
    UiTweens::FillAmount(*gauge, 0.75f, 0.5f);
    Image* doomed = MakeGraphic("Doomed", nullptr);
    UiTweens::AnchorPos(doomed->GetRectTransform(), {300, 300}, 1.0f);
    // This tween would last 1 second, longer than the 0.6 stepped below, so the active count can
    // reach 0 only if the death of its target ends it.
    Destroy(&doomed->GetGameObject());
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(tab->RectHeight(), 110.0f);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.75f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
