#pragma once
// The colour of a worn body block: a linear blend from its own colour at full health to
// light grey (0.8) at none, with the shade 0.4 below it.

#include "engine/math/Math.h"

namespace game {

engine::Color DamageTint(const engine::Color& defaultColor, float health, float fullHealth);
engine::Color DamageShade(const engine::Color& tint);

}  // namespace game
