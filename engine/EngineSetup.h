#pragma once
// Building a running engine: registers the engine's types, sets paths and adds the
// systems in frame order. The app and the tests both start here (and register the game's
// types themselves).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ProcessHooks.h"

namespace engine {

struct EngineOptions {
    std::string contentPath;     // the content/ folder
    std::string dataPath = ".";  // saves, analytics, logs
    bool headless = true;        // no window
    bool render = false;         // draw (offscreen when headless)
    int windowWidth = 540;       // the window, or the offscreen frame
    int windowHeight = 1170;
    bool vsync = true;
    uint32_t seed = 5489u;
};

std::unique_ptr<Engine> CreateEngine(const EngineOptions& options);

// Registers every engine type with the type registry; safe to call again.
void RegisterEngineTypes();

// Clears what outlives an engine instance (caches of loaded records, and the game's
// static state through the reset hooks). Tests call it between tests.
void ResetEngineProcessState();

}  // namespace engine
