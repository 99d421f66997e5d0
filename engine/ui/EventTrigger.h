/*
 * Gives an element pointer handlers that forward to two sets of receivers for each event: UiCalls,
 * which are stored as fields, and UiEvents, which code fills at run time. Because it implements
 * the handler interfaces, the event system's walk up the parents stops at it, so an enabled
 * trigger takes presses and clicks that would otherwise reach a parent.
 */
#pragma once
// Routes the pointer events of an element to authored calls and listeners: the version
// text's press and release, a weapon button's press.

#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiCall.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class EventTrigger final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
public:
    CHOPPER_COMPONENT(EventTrigger)
    bool IsBehaviour() const override { return false; }
    // Only the authored calls are visited; listeners in _down, _up and _click are not fields.
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_onPointerDown", _onPointerDown);
        Field(v, "_onPointerUp", _onPointerUp);
        Field(v, "_onPointerClick", _onPointerClick);
    }
    void Awake() override;

    UiEvent<PointerEventData&>& PointerDownEvent() { return _down; }
    UiEvent<PointerEventData&>& PointerUpEvent() { return _up; }
    UiEvent<PointerEventData&>& PointerClickEvent() { return _click; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

private:
    UiCalls _onPointerDown;
    UiCalls _onPointerUp;
    UiCalls _onPointerClick;
    UiEvent<PointerEventData&> _down, _up, _click;
};

}  // namespace engine
