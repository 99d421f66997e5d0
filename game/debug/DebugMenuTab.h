#pragma once

#include <cstdint>

namespace game {

// The debug window's tab pages, in the order of their buttons.
enum class DebugMenuTab : int32_t { General = 0, Object = 1, UI = 2, Camera = 3 };

}  // namespace game
