/*
 * Resolves the minimum, preferred and flexible size of an element for the layout groups, treating
 * disabled components as absent. A LinearLayoutGroup that controls its children asks here again
 * for each child, so a preferred size is gathered up through nested groups.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

const LayoutElement* ElementOf(const RectTransform& element) {
    const LayoutElement* layout = element.GetGameObject().GetComponent<LayoutElement>();
    return layout != nullptr && layout->Enabled() ? layout : nullptr;
}

const LayoutGroup* GroupOf(const RectTransform& element) {
    const LayoutGroup* group = element.GetGameObject().GetComponent<LayoutGroup>();
    return group != nullptr && group->Enabled() ? group : nullptr;
}

float ContentSize(const RectTransform& element, int axis) {
    // A group takes precedence over a text on the same object, and the current size serves only
    // when neither is enabled.
    if (const LayoutGroup* group = GroupOf(element)) return group->PreferredSize()[axis];
    if (const Text* text = element.GetGameObject().GetComponent<Text>(); text != nullptr && text->Enabled())
        return axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
    return element.Size()[axis];
}

}  // namespace

float GetMinSize(const RectTransform& element, int axis) {
    // Zero counts as a real override; only a negative value falls through to the group.
    if (const LayoutElement* layout = ElementOf(element); layout != nullptr && layout->MinSize(axis) >= 0.0f)
        return layout->MinSize(axis);
    if (const LayoutGroup* group = GroupOf(element)) return group->MinSize()[axis];
    return 0.0f;
}

float GetPreferredSize(const RectTransform& element, int axis) {
    float size = ContentSize(element, axis);
    if (const LayoutElement* layout = ElementOf(element);
        layout != nullptr && layout->PreferredSize(axis) >= 0.0f)
        size = layout->PreferredSize(axis);
    // The minimum wins over a smaller preferred size: preferred 50 with minimum 80 gives 80.
    return std::max(size, GetMinSize(element, axis));
}

float GetFlexibleSize(const RectTransform& element, int axis) {
    const LayoutElement* layout = ElementOf(element);
    // The unset value -1 is clamped to 0, so such an element takes no share of spare room.
    return layout != nullptr ? std::max(0.0f, layout->FlexibleSize(axis)) : 0.0f;
}

}  // namespace engine
