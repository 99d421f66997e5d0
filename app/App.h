#pragma once
// The running app: builds the engine from the options, loads the first scene and runs
// the frame loop until the game quits (the window closed, Escape, SIGINT or SIGTERM) or a
// frame or game-time limit is reached. Every way out is the game's quit, and the quit
// saves exactly once, a failure's way out included.

#include "app/AppOptions.h"

namespace app {

// Returns the process exit code: 0 for a normal end; 1 when the window cannot be opened,
// nothing can be drawn or an output file (report, screenshot) cannot be written; 2 for
// bad content, a bad option value found at run time or any other failure.
int RunApp(const AppOptions& options);

}  // namespace app
