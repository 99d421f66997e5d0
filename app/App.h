#pragma once
// The running app: builds the engine from the options, loads the first scene and runs
// the frame loop until the game quits or a frame or game-time limit is reached.

#include "app/AppOptions.h"

namespace app {

// Returns the process exit code: 0 for a normal end, 2 for bad content.
int RunApp(const AppOptions& options);

}  // namespace app
