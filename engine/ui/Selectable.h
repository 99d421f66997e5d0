#pragma once
// The base of the widgets a finger works: whether it takes input (its own flag and the
// canvas groups above it) and its look while pressed or disabled, a colour tint of its
// target graphic.

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class SelectionTransition { None, ColorTint };

template <>
struct EnumNames<SelectionTransition> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"None", "ColorTint"};
        return names;
    }
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_interactable", _interactable);
        Field(v, "_transition", _transition);
        Field(v, "_targetGraphic", _targetGraphic);
        Field(v, "_normalColor", _normalColor);
        Field(v, "_pressedColor", _pressedColor);
        Field(v, "_disabledColor", _disabledColor);
    }
    void Awake() override;
    void Update() override { ApplyLook(); }
    void OnDisable() override;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const;  // its flag and every canvas group above
    bool IsPressed() const { return _pressed; }
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic.Reset(graphic); }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void ApplyLook();

    bool _interactable = true;
    SelectionTransition _transition = SelectionTransition::ColorTint;
    Handle<Graphic> _targetGraphic;
    Color _normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color _pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool _pressed = false;
};

}  // namespace engine
