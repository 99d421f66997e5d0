#pragma once
// A button: a click (press and release over it) while it is interactable runs its
// authored calls, then its listeners.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
public:
    CHOPPER_COMPONENT(Button)
    void VisitFields(FieldVisitor& v) override {
        Selectable::VisitFields(v);
        Field(v, "_onClick", _onClick);
    }
    void Awake() override;

    UiEvent<>& OnClick() { return _onClickEvent; }
    void OnPointerClick(PointerEventData& data) override;
    void Press();  // as a click, when active and interactable

private:
    UiCalls _onClick;
    UiEvent<> _onClickEvent;
};

}  // namespace engine
