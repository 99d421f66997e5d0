#pragma once
// A headless input script: one touch action a line, "time action x y", with the game
// time in seconds, the action down, move, up or cancel, and x, y in screen pixels from the
// bottom-left. Blank lines and lines starting with '#' are skipped. Times must not go
// backwards.
//
// Lines starting with "#!" carry what a recorded run was played with, "#! name value":
// "seed 5489", "frame-dt 0.0166667" (the fixed frame time), "screen 540x1170" and
// "frames 600" (the run's length, written at its end). Other "#!" names are skipped, so
// older builds still read newer recordings.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

struct ScriptedTouch {
    double time = 0.0;  // game seconds
    TouchAction action = TouchAction::Down;
    Vector2 position{0.0f, 0.0f};
};

struct ScreenSize {
    int width = 0;
    int height = 0;
};

struct InputScript {
    std::vector<ScriptedTouch> events;
    std::optional<uint32_t> seed;
    std::optional<double> frameDt;
    std::optional<ScreenSize> screen;
    std::optional<int64_t> frames;
};

// One touch as a script line, "time action x y" with a newline: the time to the
// microsecond (frames are far longer apart), the position exactly as the float it is.
std::string FormatScriptedTouch(const ScriptedTouch& touch);

// Throws ContentError naming the file, the line and what is wrong with it, quoting a short
// excerpt of the line with unprintable bytes escaped. A script may hold 32 MB, a line 1000
// bytes.
InputScript ParseInputScript(const std::string& text, const std::string& fileName);
InputScript LoadInputScript(const std::string& path);

}  // namespace engine
