#pragma once
// Layout groups place their active children (those without ignoreLayout) inside their
// own rectangle, once a frame before pointer hits and drawing, or at once through
// RebuildLayout. Switching a group off leaves the children where it last put them.
// Children are anchored at the group's upper-left corner while a group places them.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;

    void VisitFields(FieldVisitor& v) {
        Field(v, "_left", left);
        Field(v, "_right", right);
        Field(v, "_top", top);
        Field(v, "_bottom", bottom);
    }
    float Horizontal() const { return static_cast<float>(left + right); }
    float Vertical() const { return static_cast<float>(top + bottom); }
};

class LayoutGroup : public Component {
public:
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_padding", _padding);
        Field(v, "_childAlignment", _childAlignment);
    }

    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) { _padding = padding; }
    TextAlignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAlignment alignment) { _childAlignment = alignment; }

    virtual void SetLayout() = 0;               // places the children now
    virtual Vector2 PreferredSize() const = 0;  // the size that holds every child
    virtual Vector2 MinSize() const { return PreferredSize(); }
    std::vector<RectTransform*> LayoutChildren() const;

protected:
    RectTransform& Self() const;
    // Places a child by its upper-left corner offset from the group's upper-left corner.
    static void PlaceChild(RectTransform& child, const Vector2& topLeftOffset, const Vector2& size);
    // Where a block of `size` starts inside the padded area along an axis (0 x, 1 y),
    // measured from the left or the top, by the child alignment.
    float AlignedStart(int axis, float size) const;

    RectOffset _padding;
    TextAlignment _childAlignment = TextAlignment::UpperLeft;
};

// Lays out the tree under `root` now: fitters and groups, then positions.
void RebuildLayout(RectTransform& root);

}  // namespace engine
