#pragma once
// The 2D layout of a UI element, beside its Transform. The element's rectangle is placed
// inside its parent's rectangle by anchors (fractions of the parent, 0..1), sized by the
// anchors' spread plus sizeDelta, and offset by anchoredPosition from the anchor point;
// the pivot (fractions of its own size) is the point the position and rotation refer to.
//
// The Transform's local x and y follow from these values and are written whenever they
// change. Game code may also move the Transform directly (tweens of world or local
// positions): the move is taken into anchoredPosition the next time it is read, so both
// views stay one value.

#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public Component {
public:
    CHOPPER_COMPONENT(RectTransform)
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_anchorMin", _anchorMin);
        Field(v, "_anchorMax", _anchorMax);
        Field(v, "_anchoredPosition", _anchoredPosition);
        Field(v, "_sizeDelta", _sizeDelta);
        Field(v, "_pivot", _pivot);
    }
    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector2 AnchoredPosition();  // follows direct moves of the Transform
    void SetAnchorMin(const Vector2& anchor);
    void SetAnchorMax(const Vector2& anchor);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& pivot);
    void SetSizeDelta(const Vector2& size);
    void SetAnchoredPosition(const Vector2& position);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);  // rect width or height
    void StretchToParent();                                     // anchors 0..1, no offsets
    Vector2 OffsetMin();  // lower-left corner relative to the lower-left anchor
    Vector2 OffsetMax();  // upper-right corner relative to the upper-right anchor

    // The rectangle in this element's local space (the pivot is at the origin).
    Rect GetRect() const;
    Vector2 Size() const;  // width and height
    float RectWidth() const { return Size().x; }
    float RectHeight() const { return Size().y; }
    void GetWorldCorners(Vector3 corners[4]) const;  // lower-left, upper-left, upper-right, lower-right

    // The rectangle of the parent this element is laid out in: the parent's RectTransform,
    // or none (zero size at the parent's origin) for a root such as a canvas.
    RectTransform* ParentRectTransform() const;
    Rect ParentRect() const;

    // Writes the Transform's local x and y from the layout values, here and below (a size
    // change moves the children anchored to this rectangle).
    void Apply();
    void ApplyTree();
    // Whether this element positions its own Transform; a root's Transform (a canvas) is
    // placed by its owner.
    bool IsDriven() const { return ParentRectTransform() != nullptr; }

private:
    Vector2 AnchorReference() const;  // the anchor point in the parent's local space
    void TakeTransformMove();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _written{0.0f, 0.0f};  // the local x, y last written, to notice direct moves
    bool _hasWritten = false;
};

}  // namespace engine
