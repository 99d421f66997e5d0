/*
 * Passes each pointer event first to the calls authored on the component, then to the listeners
 * added in code; Awake checks the authored calls under their field names.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Awake() {
    CheckUiCalls(_onPointerDown, *this, "_onPointerDown");
    CheckUiCalls(_onPointerUp, *this, "_onPointerUp");
    CheckUiCalls(_onPointerClick, *this, "_onPointerClick");
}

void EventTrigger::OnPointerDown(PointerEventData& data) {
    InvokeUiCalls(_onPointerDown, *this);
    _down.Invoke(data);
}

void EventTrigger::OnPointerUp(PointerEventData& data) {
    InvokeUiCalls(_onPointerUp, *this);
    _up.Invoke(data);
}

void EventTrigger::OnPointerClick(PointerEventData& data) {
    InvokeUiCalls(_onPointerClick, *this);
    _click.Invoke(data);
}

}  // namespace engine
