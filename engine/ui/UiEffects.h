#pragma once
// Effects that change a graphic's triangles: a two-colour gradient, a drop shadow and an
// outline. Each sits beside the graphic and is switched with its enabled flag.

#include "engine/ui/Graphic.h"

namespace engine {

enum class GradientDirection { Vertical, Horizontal };

template <>
struct EnumNames<GradientDirection> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"Vertical", "Horizontal"};
        return names;
    }
};

// Multiplies each vertex colour by a blend of two colours across the rectangle (bottom to
// top, or left to right).
class UiGradient final : public Component, public IMeshModifier {
public:
    CHOPPER_COMPONENT(UiGradient)
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_direction", _direction);
        Field(v, "_startColor", _startColor);
        Field(v, "_endColor", _endColor);
    }
    void ModifyMesh(UiMesh& mesh, const Rect& rect) override;

    void SetColors(const Color& start, const Color& end) {
        _startColor = start;
        _endColor = end;
    }
    GradientDirection Direction() const { return _direction; }
    void SetDirection(GradientDirection direction) { _direction = direction; }

private:
    GradientDirection _direction = GradientDirection::Vertical;
    Color _startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color _endColor{1.0f, 1.0f, 1.0f, 1.0f};
};

// Copies of the triangles behind the graphic, offset and coloured: one for a shadow,
// eight around it for an outline.
class Shadow : public Component, public IMeshModifier {
public:
    CHOPPER_COMPONENT(Shadow)
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_effectColor", _effectColor);
        Field(v, "_effectDistance", _effectDistance);
    }
    void ModifyMesh(UiMesh& mesh, const Rect& rect) override;

    const Color& EffectColor() const { return _effectColor; }
    void SetEffectColor(const Color& color) { _effectColor = color; }
    Vector2 EffectDistance() const { return _effectDistance; }
    void SetEffectDistance(const Vector2& distance) { _effectDistance = distance; }

protected:
    void AddCopies(UiMesh& mesh, const Vector2* offsets, size_t count) const;

    Color _effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 _effectDistance{4.0f, -4.0f};
};

class Outline final : public Shadow {
public:
    CHOPPER_COMPONENT(Outline)
    void ModifyMesh(UiMesh& mesh, const Rect& rect) override;
};

}  // namespace engine
