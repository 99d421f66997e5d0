/*
 * Keeps the on/off value and its graphic's alpha in step: both setters go through ShowGraphic, and
 * Awake applies the value loaded from content.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    CheckUiCalls(_onValueChanged, *this, "_onValueChanged");
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = _graphic.Get()) {
        Color tint = graphic->Tint();
        tint.a = _isOn ? 1.0f : 0.0f;
        graphic->SetTint(tint);
    }
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowGraphic();
}

// The value is stored before the handlers run, so they read the new state, and one that sets it
// again stops here.
void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    InvokeUiCalls(_onValueChanged, *this);
    _onValueChangedEvent.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

}  // namespace engine
