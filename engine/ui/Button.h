#pragma once
// A button: a click (press and release over it) while it is interactable runs its
// authored calls, then its listeners.

#include <functional>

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
    const UiCalls& AuthoredCalls() const { return _onClick; }  // what a click calls, as authored
    void OnPointerClick(PointerEventData& data) override;
    void Press();  // as a click, when active and interactable

    // Told of every press of any button, before its calls (a click sound). One listener;
    // set it to null to stop.
    static void SetAnyPressListener(std::function<void()> listener);

private:
    UiCalls _onClick;
    UiEvent<> _onClickEvent;
};

}  // namespace engine
