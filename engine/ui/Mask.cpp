/*
 * Finds an element's bounding rectangle in world x and y, and whether an enabled clipper sits on
 * it.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

Rect WorldBounds(const GameObject& element) {
    const RectTransform* rect = element.GetComponent<RectTransform>();
    if (rect == nullptr) return {};
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    Vector2 min(corners[0]), max(corners[0]);
    // A rotated element can have its extremes at any corner, so all four are compared.
    for (const Vector3& corner : corners) {
        min = glm::min(min, Vector2(corner));
        max = glm::max(max, Vector2(corner));
    }
    return Rect::MinMax(min, max);
}

bool IsClipping(const GameObject& element) {
    for (const IClipper* clipper : element.GetComponents<IClipper>()) {
        if (dynamic_cast<const Component*>(clipper)->Enabled()) return true;
    }
    return false;
}

}  // namespace engine
