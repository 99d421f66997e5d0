/*
 * Turns a fraction of elapsed time into a fraction of change. Evaluate settles input at or beyond
 * either end of 0..1, then picks the curve. Most out forms mirror the in form as 1 - in(1 - t),
 * and most in-out forms join two half-size copies through InOut. No state is kept, so the result
 * depends on the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK = 1.70158f;
// InOut halves the overshoot along with the curve, so a larger constant makes up for it: InBack
// dips to about -0.2 with this value, which halves to the -0.1 that BACK gives directly.
constexpr float BACK_IN_OUT = BACK * 1.525f;

// Four equally steep parabolas, each shifted to its own low point. Because n is d squared,
// neighbours meet at 1: at t = 2/d the second gives 0.25 + 0.75. Changing one offset alone makes
// the curve jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Builds the in-out form of a curve from its in form.
template <class F>
float InOut(float t, F in) {
    // With a square curve, 0.25 gives in(0.5) / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875. The
    // halves meet at 0.5 because in(1) is 1.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InPower(float t, int power) {
    return std::pow(t, static_cast<float>(power));
}

float OutPower(float t, int power) {
    return 1.0f - std::pow(1.0f - t, static_cast<float>(power));
}

float InExpo(float t) {
    // Without the zero case the curve would start at 2^-10, about 0.001.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}

float InCirc(float t) {
    // Needs t within -1..1, or the root is NaN.
    return 1.0f - std::sqrt(1.0f - t * t);
}

float InElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * PI / 3.0f));
}

float InBack(float t, float s) {
    // Stays below zero until t reaches s / (s + 1), about 0.63 for BACK.
    return t * t * ((s + 1.0f) * t - s);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * PI * 0.5f);
        case Ease::OutSine:
            return std::sin(t * PI * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(PI * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOut(t, [](float x) { return InPower(x, 2); });
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOut(t, [](float x) { return InPower(x, 3); });
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOut(t, [](float x) { return InPower(x, 4); });
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOut(t, [](float x) { return InPower(x, 5); });
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return 1.0f - InExpo(1.0f - t);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return 1.0f - InCirc(1.0f - t);
        case Ease::InOutCirc:
            return InOut(t, InCirc);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return 1.0f - InElastic(1.0f - t);
        case Ease::InOutElastic:
            return InOut(t, InElastic);
        case Ease::InBack:
            return InBack(t, BACK);
        case Ease::OutBack:
            return 1.0f - InBack(1.0f - t, BACK);
        case Ease::InOutBack:
            return InOut(t, [](float x) { return InBack(x, BACK_IN_OUT); });
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
    }
    // Reached only by a value that is no enumerator, which is treated as linear.
    return t;
}

}  // namespace engine
