/*
 * Gives a button press feedback, an idle pulse and shine, a disabled look and a loading state, all
 * measured against the scale and sprites that Awake stores, so Awake has to run first. The idle
 * loops sit in two tween handles; starting, stopping, loading and disabling go through
 * RewindSequences, which puts the old loops back before anything new begins. SetLoadingState sits
 * on top: it swaps the left icon, drives SetButtonEnabled, and either restarts the idle loops or
 * replaces them with a spinning icon.
 */
#include "game/ui/FunctionalButton.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTweens.h"

namespace game {

using engine::Ease;
using engine::Tweens;

namespace {

void ShowIfItHasSprite(const engine::Handle<engine::Image>& image) {
    if (image) image->GetGameObject().SetActive(image->GetSprite() != nullptr);
}

}  // namespace

void FunctionalButton::Awake() {
    // Stays empty when no sprite was authored; SetLoadingState reads that as a sign to hide the
    // icon again after loading.
    if (_leftImage && _leftImage->GetSprite() != nullptr) _defaultLeftSprite = _leftImage->GetSprite();
    if (_buttonImage) _defaultButtonSprite = _buttonImage->GetSprite();
    _defaultScale = GetTransform().LocalScale();
    if (_shineRectTransform) _shineRectTransform->GetGameObject().SetActive(_enableShine);
    if (auto* mask = GetGameObject().GetComponent<engine::Mask>()) mask->SetEnabled(_enableShine);
    ShowIfItHasSprite(_leftImage);
    ShowIfItHasSprite(_rightImage);
}

void FunctionalButton::OnDisable() {
    RewindSequences();
}

void FunctionalButton::OnPointerDown(engine::PointerEventData&) {
    OnPointerDown();
}

void FunctionalButton::OnPointerUp(engine::PointerEventData&) {
    OnPointerUp();
}

void FunctionalButton::OnPointerDown() {
    if (!_enablePressAnimation) return;
    // Ends a release bounce still under way, so two tweens do not pull at the same scale.
    Tweens::Kill(&GetTransform());
    // Measured from the stored scale, not the current one, so quick repeated presses do not shrink
    // further: 0.5 authored gives 0.44.
    Tweens::Scale(GetTransform(), _defaultScale * PRESSED_SCALE, PRESS_SECONDS);
}

void FunctionalButton::OnPointerUp() {
    if (!_enablePressAnimation) return;
    Tweens::Kill(&GetTransform());
    Tweens::Scale(GetTransform(), _defaultScale, RELEASE_SECONDS).SetEase(Ease::OutBounce);
}

void FunctionalButton::SetButtonEnabled(bool isEnabled) {
    if (_buttonCanvasGroup) {
        _buttonCanvasGroup->SetAlpha(isEnabled ? 1.0f : DISABLED_ALPHA);
        _buttonCanvasGroup->SetInteractable(isEnabled);
        _buttonCanvasGroup->SetBlocksRaycasts(isEnabled);
    }
    if (_buttonImage)
        _buttonImage->SetSprite(isEnabled ? _defaultButtonSprite.Get() : _disableButtonSprite.Get());
}

void FunctionalButton::StartAnimation() {
    RewindSequences();
    if (_enableShine && _shineRectTransform) {
        engine::RectTransform& stripe = *_shineRectTransform;
        // Read after the rewind, so it is the resting place. The sweep ends at its mirror: from x
        // = -200 to 200.
        const engine::Vector2 start = stripe.AnchoredPosition();
        const engine::Handle<engine::RectTransform> stripeHandle(&stripe);
        engine::Sequence& shine = Tweens::NewSequence();
        shine
            .Append(engine::UiTweens::AnchorPosX(stripe, std::abs(start.x), _shineAnimDuration)
                        .SetEase(Ease::Linear))
            .AppendCallback([stripeHandle, start] {
                // Jumps back before the pause, so the stripe waits at its start and the next loop
                // begins there.
                if (stripeHandle) stripeHandle->SetAnchoredPosition(start);
            })
            .AppendInterval(_shineInterval);
        shine.SetTarget(this).SetLoops(-1);
        _shineAnimSeq = shine;
    }
    if (_enableScaleAnimation) {
        engine::Transform& self = GetTransform();
        engine::Sequence& pulse = Tweens::NewSequence();
        // With the default one second interval a beat lasts 0.3 + 0.4 + 0.4 + 1.0 = 2.1 seconds.
        pulse.Append(Tweens::Scale(self, _defaultScale * 1.05f, 0.3f).SetEase(Ease::InOutQuad))
            .Append(Tweens::Scale(self, _defaultScale * 0.9f, 0.4f).SetEase(Ease::InOutQuad))
            .Append(Tweens::Scale(self, _defaultScale, 0.4f).SetEase(Ease::InOutQuad))
            .AppendInterval(_scaleAnimInterval);
        pulse.SetTarget(this).SetLoops(-1);
        _scaleAnimSeq = pulse;
    }
}

void FunctionalButton::StopAnimation() {
    RewindSequences();
}

bool FunctionalButton::IsAnimating() const {
    // The loading spin does not count, since it has its own handle.
    return static_cast<bool>(_scaleAnimSeq) || static_cast<bool>(_shineAnimSeq);
}

void FunctionalButton::SetLoadingState(bool isLoading) {
    _isLoading = isLoading;
    if (_leftImage) {
        _leftImage->GetGameObject().SetActive(isLoading || _defaultLeftSprite);
        _leftImage->SetSprite(isLoading ? _loadingSprite.Get() : _defaultLeftSprite.Get());
    }
    SetButtonEnabled(!isLoading);
    // Rewound before a new spin reads the icon's angle, so loading twice in a row does not leave
    // it tilted.
    _loadingImageRotTween.RewindAndKill();
    if (!isLoading) {
        StartAnimation();
        return;
    }
    RewindSequences();
    if (!_leftImage) return;
    engine::Transform& icon = _leftImage->GetTransform();
    const engine::Vector3 angles = icon.LocalEulerAngles();
    // A whole turn down from the present angle, say 30 to -330, ends where it began, so the loop
    // has no visible jump.
    _loadingImageRotTween = Tweens::LocalRotate(icon, {0.0f, 0.0f, angles.z - 360.0f}, SPIN_SECONDS,
                                                engine::RotateMode::FastBeyond360)
                                .SetEase(Ease::Linear)
                                .SetLoops(-1);
}

// A rewound sequence is done with: a new animation builds fresh ones.
void FunctionalButton::RewindSequences() {
    _shineAnimSeq.RewindAndKill();
    _scaleAnimSeq.RewindAndKill();
}

}  // namespace game
