#pragma once
// How the end windows' header comes in: out of sight above (raised by its own height)
// until the window appears, then dropped back by `settle` of that height with a little
// overshoot. Each call does nothing without a header.

#include "engine/ui/RectTransform.h"

namespace game {

class EndWindowHeader {
public:
    static void Raise(engine::RectTransform* header);
    static void Drop(engine::RectTransform* header, float settle, float seconds);
};

}  // namespace game
