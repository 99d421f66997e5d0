#pragma once
// Children in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup), with
// spacing between them. A group that controls its children's size gives each its
// preferred size, and with force-expand shares the room left over among them (across
// the line, force-expand fills the padded area).

#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    void VisitFields(FieldVisitor& v) override {
        LayoutGroup::VisitFields(v);
        Field(v, "_spacing", _spacing);
        Field(v, "_childControlWidth", _childControl[0]);
        Field(v, "_childControlHeight", _childControl[1]);
        Field(v, "_childForceExpandWidth", _childForceExpand[0]);
        Field(v, "_childForceExpandHeight", _childForceExpand[1]);
    }

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetChildControlSize(bool width, bool height) {
        _childControl[0] = width;
        _childControl[1] = height;
    }
    void SetChildForceExpand(bool width, bool height) {
        _childForceExpand[0] = width;
        _childForceExpand[1] = height;
    }

    void SetLayout() override;
    Vector2 PreferredSize() const override;

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}

private:
    float ChildSize(const RectTransform& child, int axis) const;

    int _axis;  // 0 a row, 1 a column
    float _spacing = 0.0f;
    bool _childControl[2] = {false, false};
    bool _childForceExpand[2] = {true, true};
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    CHOPPER_COMPONENT(HorizontalLayoutGroup)
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    CHOPPER_COMPONENT(VerticalLayoutGroup)
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
