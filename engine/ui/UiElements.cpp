/*
 * Flattens the canvas hierarchies into one back-to-front list and answers pointer hits by reading
 * that list backwards. A depth-first walk records a parent's graphics before its children's, and
 * the stable sort keeps that order among equal keys. The list is rebuilt for each call and holds
 * plain pointers, so it should not outlive changes to the objects.
 */
#include "engine/ui/UiElements.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct Walk {
    std::vector<UiElement>& out;

    // The sort order and clip are passed by value, so what a nested canvas or mask changes reaches
    // its descendants but not its siblings. An inactive object or a disabled canvas drops its
    // whole subtree.
    void Visit(GameObject& object, Canvas* root, int sortingOrder, bool clipped, Rect clip) {
        if (!object.ActiveInHierarchy()) return;
        if (Canvas* canvas = object.GetComponent<Canvas>()) {
            if (!canvas->Enabled()) return;
            if (canvas->OverrideSorting()) sortingOrder = canvas->SortingOrder();
        }
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->Enabled())
                out.push_back({graphic, root, sortingOrder, root->IsScreenSpace(), clipped, clip});
        }
        // Comes after the object's own graphics are recorded, so a mask clips its children and not
        // itself. Nested clips intersect: x from 0 to 100 and 60 to 160 leaves 60 to 100.
        if (IsClipping(object)) {
            const Rect bounds = WorldBounds(object);
            clip = clipped ? clip.Intersect(bounds) : bounds;
            clipped = true;
        }
        for (Transform* child : std::vector<Transform*>(object.GetTransform().Children()))
            Visit(child->GetGameObject(), root, sortingOrder, clipped, clip);
    }
};

}  // namespace

std::vector<UiElement> CollectUiElements() {
    const std::vector<Canvas*> roots = Canvas::EnabledRoots();
    std::vector<UiElement> elements;
    Walk walk{elements};
    for (Canvas* root : roots)
        walk.Visit(root->GetGameObject(), root, root->SortingOrder(), false, {});
    // Overlays draw over world-space panels; then by sort order, keeping hierarchy order.
    std::stable_sort(elements.begin(), elements.end(), [](const UiElement& a, const UiElement& b) {
        if (a.screenSpace != b.screenSpace) return !a.screenSpace;
        return a.sortingOrder < b.sortingOrder;
    });
    return elements;
}

std::vector<UiHit> RaycastUi(const Vector2& screenPoint) {
    std::vector<UiHit> hits;
    const std::vector<UiElement> elements = CollectUiElements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const UiElement& element = *it;
        if (!element.screenSpace || !element.graphic->RaycastTarget()) continue;
        if (element.clipped && !element.clip.Contains(screenPoint)) continue;
        const GameObject& object = element.graphic->GetGameObject();
        if (!GroupsAllowRaycasts(object)) continue;
        // Screen-space canvases use screen coordinates as world coordinates, so the point goes
        // straight into the clip test above and into the inverse transform here.
        const Vector3 local =
            object.GetTransform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
        if (element.graphic->IsRaycastHit({local.x, local.y}))
            hits.push_back({element.graphic, {local.x, local.y}});
    }
    return hits;
}

}  // namespace engine
