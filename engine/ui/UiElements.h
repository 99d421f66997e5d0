#pragma once
// The drawn UI in drawing order: every visible graphic under the enabled canvases, by
// canvas sort order, then in hierarchy order (later draws on top). Pointer hits and the
// canvas renderer both walk this list, so what is seen on top is what is hit first.

#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Graphic;

struct UiElement {
    Graphic* graphic;
    Canvas* rootCanvas;
    int sortingOrder;
    bool screenSpace;
    bool clipped;
    Rect clip;  // canvas-world space, when clipped
};

std::vector<UiElement> CollectUiElements();

struct UiHit {
    Graphic* graphic;
    Vector2 localPoint;  // the point in the graphic's local space
};

// The graphics under a screen point, topmost first: raycast targets whose canvas groups
// let rays through, inside their clipping. Screen-space canvases only.
std::vector<UiHit> RaycastUi(const Vector2& screenPoint);

}  // namespace engine
