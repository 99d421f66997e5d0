#pragma once
// Helpers on layer masks (a mask's 32-bit value, one bit per layer).

#include <cstdint>

namespace game::LayerMaskExtensions {

// Whether the mask holds the layer; the layer is taken modulo 32.
constexpr bool Contains(uint32_t mask, int layer) {
    return ((mask >> (static_cast<uint32_t>(layer) & 31u)) & 1u) != 0;
}

}  // namespace game::LayerMaskExtensions
