#include "engine/ui/SafeArea.h"

#include "engine/ui/RectTransform.h"

namespace engine {

AnchorPair SafeAreaAnchors(const ScreenRect& safe, int width, int height) {
    if (width <= 0 || height <= 0) return {{0.0f, 0.0f}, {1.0f, 1.0f}};
    const Vector2 size(static_cast<float>(width), static_cast<float>(height));
    return {Vector2(safe.x, safe.y) / size, Vector2(safe.x + safe.width, safe.y + safe.height) / size};
}

void FitToSafeArea(RectTransform& rect) {
    const AnchorPair anchors = SafeAreaAnchors(Screen::SafeArea(), Screen::Width(), Screen::Height());
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchors(anchors.min, anchors.max);
}

}  // namespace engine
