#include "engine/ui/Button.h"

namespace engine {

void Button::Awake() {
    Selectable::Awake();
    CheckUiCalls(_onClick, *this, "_onClick");
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    InvokeUiCalls(_onClick, *this);
    _onClickEvent.Invoke();
}

}  // namespace engine
