#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(const Vector2& screenSize) const {
    if (_uiScaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f)
        return 1.0f;
    const float widthScale = screenSize.x / _referenceResolution.x;
    const float heightScale = screenSize.y / _referenceResolution.y;
    switch (_screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(widthScale, heightScale);
        case ScreenMatchMode::Shrink:
            return std::max(widthScale, heightScale);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending on a log scale makes match 0.5 treat a window twice as wide and half as
    // tall as the reference as unscaled, where a plain average would not.
    const float logWidth = std::log2(widthScale);
    const float logHeight = std::log2(heightScale);
    return std::exp2(logWidth + (logHeight - logWidth) * _matchWidthOrHeight);
}

}  // namespace engine
