#pragma once
// The base of every drawn UI element: a colour (its alpha fades the element) and whether
// it catches pointer rays.

#include "engine/core/GameObject.h"

namespace engine {

class Graphic : public Component {
public:
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override {
        Field(v, "color", _color);
        Field(v, "raycastTarget", _raycastTarget);
    }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

protected:
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _raycastTarget = true;
};

}  // namespace engine
