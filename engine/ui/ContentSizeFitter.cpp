/*
 * Sets the object's own rectangle to its minimum or preferred size on the axes whose mode asks for
 * it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    const FitMode modes[2] = {_horizontalFit, _verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        // Height is measured after the width was set, so content that wraps can be measured at its
        // new width.
        const float size =
            modes[axis] == FitMode::MinSize ? GetMinSize(*rect, axis) : GetPreferredSize(*rect, axis);
        if (rect->Size()[axis] != size)
            rect->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
    }
}

}  // namespace engine
