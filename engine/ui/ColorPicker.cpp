/*
 * Keeps one colour in step with three sliders and a preview. A slider move replaces a single
 * channel and goes through SetColor, which stores the colour, redraws the controls through Show
 * and then tells the listeners. Show raises _showing while it works, so slider callbacks arriving
 * meanwhile are dropped.
 */
#include "engine/ui/ColorPicker.h"

namespace engine {

void ColorPicker::Awake() {
    Connect();
}

void ColorPicker::SetSliders(Slider* red, Slider* green, Slider* blue) {
    _sliders[0].Reset(red);
    _sliders[1].Reset(green);
    _sliders[2].Reset(blue);
    Connect();
}

void ColorPicker::SetPreview(Graphic* preview) {
    _preview.Reset(preview);
    Show();
}

void ColorPicker::Connect() {
    for (int channel = 0; channel < 3; ++channel) {
        Slider* slider = _sliders[channel].Get();
        if (slider == nullptr) continue;
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(1.0f);
        // The callback holds a handle, not a raw pointer, so a slider that outlives the picker
        // finds null and does nothing.
        Handle<ColorPicker> self(this);
        slider->OnValueChanged().AddListener([self, channel](float value) {
            ColorPicker* picker = self.Get();
            if (picker == nullptr || picker->_showing) return;
            Color color = picker->_color;
            color[channel] = value;
            picker->SetColor(color);
        });
    }
    Show();
}

void ColorPicker::Show() {
    _showing = true;
    for (int channel = 0; channel < 3; ++channel) {
        if (Slider* slider = _sliders[channel].Get()) slider->SetValueWithoutNotify(_color[channel]);
    }
    if (Graphic* preview = _preview.Get()) preview->SetColor(_color);
    _showing = false;
}

void ColorPicker::SetColorWithoutNotify(const Color& color) {
    _color = color;
    Show();
}

void ColorPicker::SetColor(const Color& color) {
    // An equal colour stops here, before any redraw or listener.
    if (color == _color) return;
    SetColorWithoutNotify(color);
    _onColorChanged.Invoke(_color);
}

}  // namespace engine
