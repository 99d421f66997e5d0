/*
 * Shows a colour on the swatch and as text, skipping whichever widget is unset.
 */
#include "game/debug/DebugColorPreviewButton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {
int Byte(float channel) {
    // Clamping keeps each channel within two hex digits; 0.5 gives 127.5, which rounds to 128, or
    // 80 in hex.
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

std::string DebugColorPreviewButton::HexOf(const engine::Color& color) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", Byte(color.r), Byte(color.g), Byte(color.b));
    return hex;
}

void DebugColorPreviewButton::SetColor(const engine::Color& color) {
    if (_buttonImage) _buttonImage->SetColor(color);
    if (_hexLabel) _hexLabel->SetText(HexOf(color));
}

}  // namespace game
