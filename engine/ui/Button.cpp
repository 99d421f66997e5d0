/*
 * Sends pointer clicks and direct calls through Press, so both obey the same checks and order.
 */
#include "engine/ui/Button.h"

namespace engine {

namespace {
std::function<void()>& AnyPressListener() {
    static std::function<void()> listener;
    return listener;
}
}  // namespace

void Button::SetAnyPressListener(std::function<void()> listener) {
    AnyPressListener() = std::move(listener);
}

void Button::Awake() {
    Selectable::Awake();
    CheckUiCalls(_onClick, *this, "_onClick");
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Calling an empty std::function throws, hence the test. The button's state is not checked
    // again after this listener.
    if (AnyPressListener()) AnyPressListener()();
    InvokeUiCalls(_onClick, *this);
    _onClickEvent.Invoke();
}

}  // namespace engine
