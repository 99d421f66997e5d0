#pragma once
// A value in a range, set by dragging along the slider. A value set from outside the
// range is clamped, and the clamped value is what the handler hears; changing the range
// re-clamps the value (and tells the handler when that changes it). Setting the value it
// already has runs nothing.

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"LeftToRight", "RightToLeft", "BottomToTop",
                                                            "TopToBottom"};
        return names;
    }
};

class Slider final : public Selectable, public IDragHandler {
public:
    CHOPPER_COMPONENT(Slider)
    void VisitFields(FieldVisitor& v) override {
        Selectable::VisitFields(v);
        Field(v, "_fillRect", _fillRect);
        Field(v, "_handleRect", _handleRect);
        Field(v, "_direction", _direction);
        Field(v, "_minValue", _minValue);
        Field(v, "_maxValue", _maxValue);
        Field(v, "_wholeNumbers", _wholeNumbers);
        Field(v, "_value", _value);
        Field(v, "_onValueChanged", _onValueChanged);
    }
    void Awake() override;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    UiEvent<float>& OnValueChanged() { return _onValueChangedEvent; }
    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const Vector2& screenPoint);

    Handle<RectTransform> _fillRect;
    Handle<RectTransform> _handleRect;
    SliderDirection _direction = SliderDirection::LeftToRight;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    UiCalls _onValueChanged;
    UiEvent<float> _onValueChangedEvent;
};

}  // namespace engine
