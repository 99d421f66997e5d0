/*
 * Builds tweens that move, size, fill, fade or recolour a UI element over time. Each method hands
 * the generic tweens a getter for the present value, a setter for the steps, the end value and the
 * duration, then names the component as the target. The RectTransform and Image tweens go through
 * a handle, while the CanvasGroup and Graphic ones work on the component directly. The Tween
 * reference comes back so the caller can chain further settings such as an ease.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

// The lambdas hold a handle, not the reference. Once it no longer resolves, the getter answers
// zero and the setter does nothing. Both coordinates are written on every step, so this tween
// competes with AnchorPosX or AnchorPosY on the same rectangle.
Tween& UiTweens::AnchorPos(RectTransform& rect, const Vector2& end, float duration) {
    Handle<RectTransform> target(&rect);
    return Tweens::To<Vector2>([target] { return target ? target->AnchoredPosition() : Vector2(0.0f); },
                               [target](const Vector2& v) {
                                   if (target) target->SetAnchoredPosition(v);
                               },
                               end, duration)
        .SetTarget(&rect);
}

// Reads and writes x alone, so a separate AnchorPosY tween can drive y with its own duration and
// ease.
Tween& UiTweens::AnchorPosX(RectTransform& rect, float endX, float duration) {
    Handle<RectTransform> target(&rect);
    return Tweens::To<float>([target] { return target ? target->AnchoredPosition().x : 0.0f; },
                             [target](const float& x) {
                                 if (target) target->SetAnchoredPositionX(x);
                             },
                             endX, duration)
        .SetTarget(&rect);
}

Tween& UiTweens::AnchorPosY(RectTransform& rect, float endY, float duration) {
    Handle<RectTransform> target(&rect);
    return Tweens::To<float>([target] { return target ? target->AnchoredPosition().y : 0.0f; },
                             [target](const float& y) {
                                 if (target) target->SetAnchoredPositionY(y);
                             },
                             endY, duration)
        .SetTarget(&rect);
}

// Drives the raw size delta, whereas Size below starts from the rectangle's resulting size.
Tween& UiTweens::SizeDelta(RectTransform& rect, const Vector2& end, float duration) {
    Handle<RectTransform> target(&rect);
    return Tweens::To<Vector2>([target] { return target ? target->SizeDelta() : Vector2(0.0f); },
                               [target](const Vector2& v) {
                                   if (target) target->SetSizeDelta(v);
                               },
                               end, duration)
        .SetTarget(&rect);
}

Tween& UiTweens::Size(RectTransform& rect, RectAxis axis, float end, float duration) {
    Handle<RectTransform> target(&rect);
    // Size() is indexed by number but the setter takes the axis, so both are captured: 0 reads the
    // width, 1 the height.
    const int index = axis == RectAxis::Horizontal ? 0 : 1;
    return Tweens::To<float>([target, index] { return target ? target->Size()[index] : 0.0f; },
                             [target, axis](const float& size) {
                                 if (target) target->SetSizeWithCurrentAnchors(axis, size);
                             },
                             end, duration)
        .SetTarget(&rect);
}

Tween& UiTweens::FillAmount(Image& image, float end, float duration) {
    Handle<Image> target(&image);
    return Tweens::To<float>([target] { return target ? target->FillAmount() : 0.0f; },
                             [target](const float& amount) {
                                 if (target) target->SetFillAmount(amount);
                             },
                             end, duration)
        .SetTarget(&image);
}

Tween& UiTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
    return Tweens::To<float>([&group] { return group.Alpha(); },
                             [&group](const float& a) { group.SetAlpha(a); }, endAlpha, duration)
        .SetTarget(&group);
}

// Drives the whole colour, alpha included, so it competes with a Fade running on the same graphic.
Tween& UiTweens::ColorTo(Graphic& graphic, const Color& end, float duration) {
    return Tweens::To<Color>([&graphic] { return graphic.GetColor(); },
                             [&graphic](const Color& c) { graphic.SetColor(c); }, end, duration)
        .SetTarget(&graphic);
}

Tween& UiTweens::Fade(Graphic& graphic, float endAlpha, float duration) {
    return Tweens::To<float>([&graphic] { return graphic.Alpha(); },
                             [&graphic](const float& a) { graphic.SetAlpha(a); }, endAlpha, duration)
        .SetTarget(&graphic);
}

}  // namespace engine
