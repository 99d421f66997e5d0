// The easing curves.
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::Evaluate;

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    // Walks the enum by number, so it relies on the values running from 0 without gaps and on
    // InOutBounce being the last. A curve added after it would not be tested.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Evaluate(ease, 1.0f), 1.0f) << e;
        // The tolerance is as wide as the steepest curves need: OutCirc at 0.001 is already sqrt(1
        // - 0.999 * 0.999), about 0.045.
        EXPECT_NEAR(Evaluate(ease, 0.999f), 1.0f, 0.05f) << e << " is continuous at the end";
        EXPECT_NEAR(Evaluate(ease, 0.001f), 0.0f, 0.05f) << e << " is continuous at the start";
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Each value can be worked out by hand: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InExpo is
    // 2 to the power -5 = 0.03125. The Back curves leave the 0 to 1 range on purpose, and mirror
    // each other: 1 - 1.0876975 = -0.0876975.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease) << " at " << c.t;
}

}  // namespace
