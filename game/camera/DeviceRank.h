#pragma once
// How capable the machine is, lowest first. The value is the engine's quality level index.

#include <cstdint>

namespace game {

enum class DeviceRank : int32_t { VERY_LOW_END = 0, LOW_END = 1, MID_END = 2, HIGH_END = 3 };

}  // namespace game
