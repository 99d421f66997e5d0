/*
 * Draws the eye to a button with a looping pulse, a stripe sweep or both. Awake records where the
 * stripe rests. StartAnimation clears earlier loops through StopAnimation, then builds either the
 * pulse, whose second beat asks TwinklePass for one sweep, or, without the pulse, a sweep that
 * loops by itself. Two handles hold the running tweens so StopAnimation can rewind them.
 */
#include "game/ui/HTRoundedButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace game {

using engine::Ease;
using engine::Tweens;

void HTRoundedButton::Awake() {
    if (!_twinkleEffect) return;
    // With the twinkle off, the stripe's rect handle stays empty, and later code checks that
    // handle before moving it.
    if (!_useTwinkleEffect) {
        _twinkleEffect->SetActive(false);
        return;
    }
    _twinkleEffectRect = _twinkleEffect->GetComponent<engine::RectTransform>();
    if (_twinkleEffectRect) _twinkleEffectDefaultPos = _twinkleEffectRect->AnchoredPosition();
}

void HTRoundedButton::StartAnimation() {
    StopAnimation();
    if (_useScaleAnimation) {
        engine::Transform& self = GetTransform();
        // These scales are absolute, so a beat ends at 1.0 whatever scale the button was authored
        // at.
        const auto step = [&self](float scale, float seconds) -> engine::Tween& {
            return Tweens::Scale(self, scale, seconds).SetEase(Ease::InOutQuad);
        };
        engine::Sequence& pulse = Tweens::NewSequence();
        pulse.Append(step(1.05f, 0.3f))
            .Append(step(0.9f, 0.4f))
            .Append(step(1.0f, 0.4f))
            .AppendInterval(0.5f);
        // The first beat takes 1.6 seconds, so this callback fires 1.9 seconds into a 3.2 second
        // loop. The sweep is a sequence of its own and runs while the pulse goes on.
        pulse.Append(step(1.05f, 0.3f)).AppendCallback([this] {
            if (_useTwinkleEffect) _twinkleSeq = TwinklePass();
        });
        pulse.Append(step(0.9f, 0.4f)).Append(step(1.0f, 0.4f)).AppendInterval(0.5f);
        pulse.SetTarget(this).SetLoops(-1);
        _scaleSeq = pulse;
    } else if (_useTwinkleEffect && _twinkleEffectRect && _button) {
        engine::RectTransform& stripe = *_twinkleEffectRect;
        // StopAnimation has just put the stripe at rest, so a 300 wide button moves it from -300
        // to 300.
        const float from = stripe.AnchoredPosition().x;
        const float width = _button->GetGameObject().GetComponent<engine::RectTransform>()->RectWidth();
        engine::Sequence& twinkle = Tweens::NewSequence();
        twinkle.Append(engine::UiTweens::AnchorPosX(stripe, from + 2.0f * width, TWINKLE_SECONDS))
            .AppendInterval(TWINKLE_PAUSE);
        twinkle.SetTarget(this).SetLoops(-1);
        _twinkleSeq = twinkle;
    }
}

// One sweep of the stripe, put back where it rests when done.
engine::Tween& HTRoundedButton::TwinklePass() {
    _twinkleSeq.RewindAndKill();
    engine::RectTransform* stripe = _twinkleEffectRect.Get();
    engine::Sequence& pass = Tweens::NewSequence();
    // Without a stripe or button the sequence stays empty, but the caller still gets a tween to
    // keep.
    if (stripe != nullptr && _button) {
        const float width = _button->GetGameObject().GetComponent<engine::RectTransform>()->RectWidth();
        pass.Append(engine::UiTweens::AnchorPosX(*stripe, stripe->AnchoredPosition().x + 2.0f * width,
                                                 TWINKLE_SECONDS));
    }
    pass.SetTarget(this);
    pass.OnComplete([this] {
        if (_twinkleEffectRect) _twinkleEffectRect->SetAnchoredPosition(_twinkleEffectDefaultPos);
    });
    return pass;
}

void HTRoundedButton::StopAnimation() {
    _scaleSeq.RewindAndKill();
    _twinkleSeq.RewindAndKill();
    if (_twinkleEffectRect) _twinkleEffectRect->SetAnchoredPosition(_twinkleEffectDefaultPos);
}

void HTRoundedButton::SetInteractable(bool interactable) {
    auto* group = GetGameObject().GetComponent<engine::CanvasGroup>();
    if (group == nullptr) return;
    group->SetAlpha(interactable ? 1.0f : DISABLED_ALPHA);
    group->SetInteractable(interactable);
    group->SetBlocksRaycasts(interactable);
}

}  // namespace game
