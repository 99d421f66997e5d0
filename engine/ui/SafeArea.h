#pragma once
// The screen's safe area (clear of cut-outs and rounded corners) as anchors of a
// full-screen rectangle. The window sets the safe area; desktop runs take it from the
// command line, and by default it is the whole window.

#include <optional>
#include <string>

#include "engine/core/Screen.h"
#include "engine/math/Math.h"

namespace engine {

class RectTransform;

struct AnchorPair {
    Vector2 min;
    Vector2 max;
};

// "x,y,width,height" in pixels from the bottom-left; none when malformed or empty-sized.
std::optional<ScreenRect> ParseSafeArea(const std::string& text);
AnchorPair SafeAreaAnchors(const ScreenRect& safeArea, int screenWidth, int screenHeight);
// Anchors the rectangle to the current safe area of its full-screen parent, size delta zero.
void FitToSafeArea(RectTransform& rect);

}  // namespace engine
