#pragma once
// An on/off switch. Changing its value runs its handler once; setting the value it
// already has runs nothing; SetIsOnWithoutNotify changes it silently. Its graphic (a
// check mark) shows while on.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    CHOPPER_COMPONENT(Toggle)
    void VisitFields(FieldVisitor& v) override {
        Selectable::VisitFields(v);
        Field(v, "_isOn", _isOn);
        Field(v, "_graphic", _graphic);
        Field(v, "_onValueChanged", _onValueChanged);
    }
    void Awake() override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& OnValueChanged() { return _onValueChangedEvent; }
    void OnPointerClick(PointerEventData& data) override;

private:
    void ShowGraphic();

    bool _isOn = false;
    Handle<Graphic> _graphic;
    UiCalls _onValueChanged;
    UiEvent<bool> _onValueChangedEvent;
};

}  // namespace engine
