#pragma once
// An outline highlight around every mesh renderer on this object and below it, drawn as
// a shell pushed out from the mesh centre by a width in screen pixels, behind the meshes.
// (The UI text effect of the same family is engine::Outline.)
// Enabled and disabled like any component.

#include "engine/core/GameObject.h"

namespace engine {

class OutlineHighlight final : public Component {
public:
    CHOPPER_COMPONENT(OutlineHighlight)
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_outlineColor", _outlineColor);
        Field(v, "_outlineWidth", _outlineWidth);
    }

    const Color& OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(const Color& color) { _outlineColor = color; }
    float OutlineWidth() const { return _outlineWidth; }  // pixels
    void SetOutlineWidth(float width) { _outlineWidth = width; }

private:
    Color _outlineColor{0.275f, 0.878f, 0.478f, 1.0f};  // the valid-placement green
    float _outlineWidth = 6.0f;
};

}  // namespace engine
