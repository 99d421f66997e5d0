#pragma once
// The base of every drawn UI element: a colour (its alpha fades the element) and whether
// it catches pointer rays. A graphic fills a UiMesh with its shape; effect components on
// the same object (shadow, outline, gradient) then modify that mesh.

#include "engine/core/GameObject.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;
class RectTransform;

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(UiMesh& mesh, const Rect& rect) = 0;  // rect: the graphic's
};

class Graphic : public Component {
public:
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_color", _color);
        Field(v, "_raycastTarget", _raycastTarget);
    }
    void Awake() override;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // A colour the widgets multiply in for their pressed and disabled looks, so a game's
    // own SetColor is never overwritten by a press.
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }

    RectTransform& GetRectTransform() const;
    Canvas* GetCanvas() const;  // the nearest canvas above, or null
    // The colour it is drawn with: colour × tint, alpha × the canvas groups above.
    Color DrawColor() const;

    // Whether a point in the graphic's local space hits it (its rectangle by default).
    virtual bool IsRaycastHit(const Vector2& localPoint) const;
    // Its triangles in local space, effects applied, and what they are textured with.
    void BuildMesh(UiMesh& mesh) const;
    virtual UiTextureRef MainTexture() const { return {}; }

protected:
    virtual void PopulateMesh(UiMesh& mesh) const;  // a plain rectangle by default

    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _raycastTarget = true;
    Color _tint{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
