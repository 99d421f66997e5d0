/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle. Setters and
 * pointer input lead to one internal step that clamps, stores, redraws and, unless told otherwise,
 * notifies. Pointer positions first become a fraction of the track, then a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Awake() {
    Selectable::Awake();
    CheckUiCalls(_onValueChanged, *this, "_onValueChanged");
    // A loaded value may lie outside the range; it is corrected here without notifying.
    _value = ClampValue(_value);
    UpdateVisuals();
}

// For example, going from 0..1 to 5..10 minimum first, a value of 0 becomes 5 although the maximum
// is still 1, and then stays there.
float Slider::ClampValue(float value) const {
    // The lower bound wins when the bounds cross, so setting a range bound by bound from
    // a small default range lands on the new minimum.
    if (value < _minValue) {
        value = _minValue;
    } else if (value > _maxValue) {
        value = _maxValue;
    }
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    if (clamped == _value) {
        // The value may be unchanged while its range is not, which still moves the fill and
        // handle.
        UpdateVisuals();
        return;
    }
    _value = clamped;
    UpdateVisuals();
    if (!notify) return;
    // Value and visuals are already up to date here, so handlers can read them. The calls held in
    // the serialized field run before the code listeners.
    InvokeUiCalls(_onValueChanged, *this);
    _onValueChangedEvent.Invoke(_value);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::SetFillRect(RectTransform* fill) {
    _fillRect.Reset(fill);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handleRect.Reset(handle);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero.
    if (_maxValue == _minValue) return 0.0f;
    return Clamp01((_value - _minValue) / (_maxValue - _minValue));
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(_minValue + (_maxValue - _minValue) * Clamp01(normalized));
}

// Only anchors change. At a fraction of 0.25 the fill spans 0 to 0.25 along its axis, or 0.75 to 1
// when reversed; the handle's two anchors meet at 0.25 or 0.75. The other axis stays stretched.
void Slider::UpdateVisuals() {
    const int axis =
        _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft ? 0 : 1;
    const bool reversed =
        _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    const float t = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 min(0.0f), max(1.0f);
        if (reversed) {
            min[axis] = 1.0f - t;
        } else {
            max[axis] = t;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 min(0.0f), max(1.0f);
        min[axis] = max[axis] = reversed ? 1.0f - t : t;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const Vector2& screenPoint) {
    // The track is the area the handle (or the fill) moves in: its parent's rectangle.
    RectTransform* track = nullptr;
    if (RectTransform* handle = _handleRect.Get()) track = handle->ParentRectTransform();
    if (track == nullptr && _fillRect) track = _fillRect->ParentRectTransform();
    if (track == nullptr) track = GetGameObject().GetComponent<RectTransform>();
    if (track == nullptr) return;
    const Vector3 local = track->GetTransform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
    const Rect rect = track->GetRect();
    const int axis =
        _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft ? 0 : 1;
    // A track without length has no meaningful fraction, so the value is left alone.
    if (rect.Size()[axis] <= 0.0f) return;
    // On a track from -100 to 100, a local position of 50 gives 0.75, or 0.25 in a reversed
    // direction.
    float t = Clamp01((local[axis] - rect.Min()[axis]) / rect.Size()[axis]);
    if (_direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom)
        t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsActiveAndEnabled() && IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    // Checked on each drag event, so a slider disabled in mid-drag stops following.
    if (IsActiveAndEnabled() && IsInteractable()) SetFromPointer(data.position);
}

}  // namespace engine
