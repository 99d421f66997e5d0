/*
 * Parses a safe area from text and turns a pixel rectangle into anchors, as fractions of the
 * screen size, which are then applied to a rectangle.
 */
#include "engine/ui/SafeArea.h"

#include <sstream>

#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<ScreenRect> ParseSafeArea(const std::string& text) {
    std::istringstream in(text);
    float values[4];
    for (int i = 0; i < 4; ++i) {
        if (!(in >> values[i])) return std::nullopt;
        if (i < 3 && (in >> std::ws).get() != ',') return std::nullopt;
    }
    in >> std::ws;
    // Only white space may follow the fourth number.
    if (!in.eof()) return std::nullopt;
    if (values[0] < 0.0f || values[1] < 0.0f || values[2] <= 0.0f || values[3] <= 0.0f) return std::nullopt;
    return ScreenRect{values[0], values[1], values[2], values[3]};
}

AnchorPair SafeAreaAnchors(const ScreenRect& safe, int width, int height) {
    // Without a screen size there is nothing to divide by, so the whole parent is used. Otherwise,
    // on a 1000 by 2000 screen, a safe area of 0,100,1000,1800 gives anchors (0,0.05) to (1,0.95).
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
