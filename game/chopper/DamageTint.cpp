/*
 * Derives a block's two colours from its health, leaving alpha at 1.
 */
#include "game/chopper/DamageTint.h"

namespace game {

namespace {
constexpr float DAMAGED_GREY = 0.8f;
constexpr float SHADE_OFFSET = 0.4f;
}  // namespace

engine::Color DamageTint(const engine::Color& defaultColor, float health, float fullHealth) {
    // Needs a nonzero full health. At half health a channel of 0.2 becomes 0.8 - 0.5 * 0.6 = 0.5.
    const float t = health / fullHealth;
    engine::Color tint{1.0f};
    for (int channel = 0; channel < 3; ++channel)
        tint[channel] = DAMAGED_GREY - t * (DAMAGED_GREY - defaultColor[channel]);
    return tint;
}

engine::Color DamageShade(const engine::Color& tint) {
    return {tint.r - SHADE_OFFSET, tint.g - SHADE_OFFSET, tint.b - SHADE_OFFSET, 1.0f};
}

}  // namespace game
