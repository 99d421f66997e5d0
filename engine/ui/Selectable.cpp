/*
 * Tracks whether a widget is pressed and tints its target graphic to match. Each state change
 * reapplies the look, and so does every update, which picks up changes in the canvas groups above.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    if (!_targetGraphic) _targetGraphic.Reset(GetGameObject().GetComponent<Graphic>());
    ApplyLook();
}

void Selectable::OnDisable() {
    _pressed = false;
    ApplyLook();
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) _pressed = false;
    ApplyLook();
}

bool Selectable::IsInteractable() const {
    return _interactable && GroupsAllowInteraction(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    ApplyLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ApplyLook();
}

void Selectable::ApplyLook() {
    Graphic* graphic = _targetGraphic.Get();
    if (graphic == nullptr || _transition != SelectionTransition::ColorTint) return;
    // Disabled takes precedence over pressed, since a group can block input during a press.
    graphic->SetTint(!IsInteractable() ? _disabledColor : _pressed ? _pressedColor : _normalColor);
}

}  // namespace engine
