#pragma once
// A colour chosen with three sliders (red, green, blue, 0..1), shown on a preview graphic.
// Moving a slider, or setting a different colour, tells the colour-changed listeners.

#include "engine/ui/Slider.h"

namespace engine {

class ColorPicker final : public Component {
public:
    CHOPPER_COMPONENT(ColorPicker)
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_redSlider", _sliders[0]);
        Field(v, "_greenSlider", _sliders[1]);
        Field(v, "_blueSlider", _sliders[2]);
        Field(v, "_preview", _preview);
        Field(v, "_color", _color);
    }
    void Awake() override;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    void SetColorWithoutNotify(const Color& color);
    UiEvent<const Color&>& OnColorChanged() { return _onColorChanged; }
    void SetSliders(Slider* red, Slider* green, Slider* blue);
    void SetPreview(Graphic* preview);

private:
    void Show();
    void Connect();

    Handle<Slider> _sliders[3];
    Handle<Graphic> _preview;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    UiEvent<const Color&> _onColorChanged;
    bool _showing = false;  // sliders being set from the colour, not by a finger
};

}  // namespace engine
