#pragma once
// A headless input script: one touch action a line, "time action x y", with the game
// time in seconds, the action down, move, up or cancel, and x, y in screen pixels from the
// bottom-left. Blank lines and lines starting with '#' are skipped. Times must not go
// backwards.

#include <string>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

struct ScriptedTouch {
    double time = 0.0;  // game seconds
    TouchAction action = TouchAction::Down;
    Vector2 position{0.0f, 0.0f};
};

struct InputScript {
    std::vector<ScriptedTouch> events;
};

// Throws ContentError naming the file, the line and what is wrong with it, quoting a short
// excerpt of the line with unprintable bytes escaped. A script may hold 32 MB, a line 1000
// bytes.
InputScript ParseInputScript(const std::string& text, const std::string& fileName);
InputScript LoadInputScript(const std::string& path);

}  // namespace engine
