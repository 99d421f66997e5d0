#pragma once
// A colour swatch of the debug object page: the colour and its RRGGBB hex code.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class DebugColorPreviewButton final : public engine::Component {
public:
    CHOPPER_COMPONENT(DebugColorPreviewButton)
    bool IsBehaviour() const override { return false; }
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_buttonImage", _buttonImage);
        Field(v, "_hexLabel", _hexLabel);
    }

    void SetColor(const engine::Color& color);
    static std::string HexOf(const engine::Color& color);  // six uppercase digits, alpha left out

private:
    engine::Handle<engine::Image> _buttonImage;
    engine::Handle<engine::Text> _hexLabel;
};

}  // namespace game
