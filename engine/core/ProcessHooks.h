#pragma once
// Work registered by modules and the game for the process rather than for one engine:
// clearing what outlives an engine instance (caches, static game state) between tests, and
// the start-up work the app runs once after the engine is built. Each list runs in the
// order the hooks were added; adding a hook twice keeps the first.

namespace engine {

using ProcessResetHook = void (*)();
void AddProcessResetHook(ProcessResetHook hook);
void RunProcessResetHooks();

// Loading the settings records, rating the machine: run by the app before the first
// scene loads. A hook may throw ContentError.
using StartupHook = void (*)();
void AddStartupHook(StartupHook hook);
void RunStartupHooks();

}  // namespace engine
