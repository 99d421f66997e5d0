/*
 * Switches one shop cell between its locked, unlocked and selected looks and animates its button
 * under the finger. The state is not kept in flags: IsLocked and IsSelected read it back from the
 * button and the frame that Lock, Unlock and SetSelected change. Awake connects the pointer
 * events, and each press or release first stops the tween of the other.
 */
#include "game/ui/skins/SkinCell.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventTrigger.h"

namespace game {

void SkinCell::Awake() {
    if (!_button) return;
    engine::GameObject& target = _button->GetGameObject();
    engine::EventTrigger* trigger = target.GetComponent<engine::EventTrigger>();
    // Reuses a trigger already on the button's object and adds one only when there is none.
    if (trigger == nullptr) trigger = target.AddComponent<engine::EventTrigger>();
    trigger->PointerDownEvent().AddListener([this](engine::PointerEventData&) { OnPointerDown(); });
    trigger->PointerUpEvent().AddListener([this](engine::PointerEventData&) { OnPointerUp(); });
}

void SkinCell::Unlock(engine::Sprite* skinImage, bool needEffect) {
    (void)needEffect;
    if (_skinImage) {
        _skinImage->SetSprite(skinImage);
        _skinImage->GetGameObject().SetActive(true);
    }
    if (_lockedImage) _lockedImage->SetActive(false);
    if (_button) _button->SetInteractable(true);
}

void SkinCell::Lock() {
    if (_skinImage) _skinImage->GetGameObject().SetActive(false);
    if (_lockedImage) _lockedImage->SetActive(true);
    if (_button) _button->SetInteractable(false);
}

void SkinCell::SetSelected(bool selected) {
    if (_selectedView) _selectedView->SetActive(selected);
}

bool SkinCell::IsSelected() const {
    return _selectedView && _selectedView->ActiveSelf();
}

bool SkinCell::IsLocked() const {
    // Without a button this reports unlocked, even after Lock.
    return _button && !_button->Interactable();
}

void SkinCell::StopPressAnimations() {
    _pointerDownTween.Kill();
    _pointerUpTween.Kill();
}

void SkinCell::OnPointerDown() {
    if (!_button) return;
    // On a tap shorter than PRESS_SECONDS the shrink is still running at release; stopping both
    // tweens keeps two from driving the same scale.
    StopPressAnimations();
    _pointerDownTween = engine::Tweens::Scale(_button->GetTransform(), PRESSED_SCALE, PRESS_SECONDS);
}

void SkinCell::OnPointerUp() {
    if (!_button) return;
    StopPressAnimations();
    // Returns to an absolute scale of 1, so the button has to be authored at that scale.
    _pointerUpTween = engine::Tweens::Scale(_button->GetTransform(), 1.0f, RELEASE_SECONDS)
                          .SetEase(engine::Ease::OutBounce);
}

}  // namespace game
