/*
 * Arranges rows and columns with the same code by indexing vectors with _axis and its opposite,
 * cross. SetLayout measures all the children first, then shares out spare room, then places them
 * one after another. PreferredSize measures through the same ChildSize, so both agree on what a
 * child needs before any expansion.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float LinearLayoutGroup::ChildSize(const RectTransform& child, int axis) const {
    // PlaceChild leaves a child with a single anchor point and its size as sizeDelta, so an
    // uncontrolled child reads back the same size on the next pass.
    return _childControl[axis] ? GetPreferredSize(child, axis) : child.Size()[axis];
}

Vector2 LinearLayoutGroup::PreferredSize() const {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int cross = 1 - _axis;
    float along = 0.0f, across = 0.0f;
    for (const RectTransform* child : children) {
        along += ChildSize(*child, _axis);
        across = std::max(across, ChildSize(*child, cross));
    }
    // Without the check for an empty list the unsigned size() - 1 would wrap round to a huge
    // count.
    if (!children.empty()) along += _spacing * static_cast<float>(children.size() - 1);
    Vector2 size;
    size[_axis] = along + (_axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    size[cross] = across + (cross == 0 ? _padding.Horizontal() : _padding.Vertical());
    return size;
}

void LinearLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const int cross = 1 - _axis;
    const Vector2 area = Self().Size() - Vector2(_padding.Horizontal(), _padding.Vertical());

    std::vector<float> sizes;
    float total = _spacing * static_cast<float>(children.size() - 1);
    float flexible = 0.0f;
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, _axis));
        total += sizes.back();
        flexible += _childForceExpand[_axis] ? 1.0f : GetFlexibleSize(*child, _axis);
    }
    const float spare = area[_axis] - total;
    // Children only grow here; a negative spare does not shrink them. With 60 spare and flexible
    // sizes 1 and 2, they gain 20 and 40.
    if (_childControl[_axis] && spare > 0.0f && flexible > 0.0f) {
        for (size_t i = 0; i < children.size(); ++i) {
            const float share = _childForceExpand[_axis] ? 1.0f : GetFlexibleSize(*children[i], _axis);
            sizes[i] += spare * share / flexible;
        }
        total = area[_axis];
    }
    // Starting at the padding edge keeps the first child in place when the children overflow,
    // where AlignedStart could move it outside the area.
    float position = _childForceExpand[_axis] && _childControl[_axis]
                         ? (_axis == 0 ? _padding.left : _padding.top)
                         : AlignedStart(_axis, total);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        float crossSize = ChildSize(child, cross);
        if (_childControl[cross] && _childForceExpand[cross]) crossSize = area[cross];
        Vector2 offset, size;
        offset[_axis] = position;
        offset[cross] = AlignedStart(cross, crossSize);
        size[_axis] = sizes[i];
        size[cross] = crossSize;
        PlaceChild(child, offset, size);
        position += sizes[i] + _spacing;
    }
}

}  // namespace engine
