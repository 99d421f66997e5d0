#pragma once
// Tween shorthands for UI values, on the generic tweens (the component is the target, so
// a tween dies with its element and the by-target calls find it):
//
//     UiTweens::AnchorPosY(header, header.AnchoredPosition().y * 0.3f, 0.4f).SetEase(Ease::OutBack);

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;

class UiTweens {
public:
    static Tween& AnchorPos(RectTransform& rect, const Vector2& end, float duration);
    static Tween& AnchorPosX(RectTransform& rect, float endX, float duration);
    static Tween& AnchorPosY(RectTransform& rect, float endY, float duration);
    static Tween& SizeDelta(RectTransform& rect, const Vector2& end, float duration);
    // The rectangle's width or height, whatever its anchors (a tab button growing to 110).
    static Tween& Size(RectTransform& rect, RectAxis axis, float end, float duration);
    static Tween& FillAmount(Image& image, float end, float duration);
    static Tween& Fade(CanvasGroup& group, float endAlpha, float duration);
    static Tween& ColorTo(Graphic& graphic, const Color& end, float duration);
    static Tween& Fade(Graphic& graphic, float endAlpha, float duration);  // the colour's alpha only
};

}  // namespace engine
