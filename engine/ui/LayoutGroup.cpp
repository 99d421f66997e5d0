/*
 * Gathers the children a group places, anchors them to the group's upper-left corner, and runs a
 * top-down layout pass. RebuildLayout sizes and arranges an element before it descends, so a
 * nested group works with the size its parent has just given it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Adds a RectTransform when the object has none, so even const callers can change the object.
RectTransform& LayoutGroup::Self() const {
    RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    return rect != nullptr ? *rect : *GetGameObject().AddComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : GetTransform().Children()) {
        GameObject& object = child->GetGameObject();
        if (!object.ActiveSelf()) continue;
        const LayoutElement* element = object.GetComponent<LayoutElement>();
        if (element != nullptr && element->Enabled() && element->IgnoreLayout()) continue;
        if (auto* rect = object.GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, const Vector2& topLeftOffset, const Vector2& size) {
    const Vector2 pivot = child.Pivot();
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    // Offsets grow downwards while local y grows upwards, hence the minus signs. Offset (10, 20),
    // size (100, 40) and a centred pivot give (60, -40).
    child.SetAnchoredPosition(
        {topLeftOffset.x + pivot.x * size.x, -topLeftOffset.y - (1.0f - pivot.y) * size.y});
}

float LayoutGroup::AlignedStart(int axis, float size) const {
    const int alignment = static_cast<int>(_childAlignment);
    // The alignment's number is read as row * 3 + column: 5 gives fraction 1 across and 0.5 down.
    const float fraction = axis == 0 ? (alignment % 3) * 0.5f : (alignment / 3) * 0.5f;
    const Vector2 area = Self().Size();
    const float available = axis == 0 ? area.x - _padding.Horizontal() : area.y - _padding.Vertical();
    const float start = axis == 0 ? static_cast<float>(_padding.left) : static_cast<float>(_padding.top);
    return start + (available - size) * fraction;
}

void RebuildLayout(RectTransform& root) {
    GameObject& object = root.GetGameObject();
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter != nullptr && fitter->Enabled())
        fitter->Fit();
    if (auto* group = object.GetComponent<LayoutGroup>(); group != nullptr && group->Enabled())
        group->SetLayout();
    root.Apply();
    // The loop walks a copy, so a change to the child list during the recursion does not disturb
    // the iteration.
    for (Transform* child : std::vector<Transform*>(root.GetTransform().Children())) {
        if (!child->GetGameObject().ActiveSelf()) continue;
        if (auto* rect = child->GetGameObject().GetComponent<RectTransform>()) RebuildLayout(*rect);
    }
}

}  // namespace engine
