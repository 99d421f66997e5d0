#pragma once
// The fixture of engine and game tests: a fresh engine per test with every engine type
// registered (and those added with AddTypeRegistration: the game's tests add the game's), the test content
// folder as content root and an empty data folder of its own (saves, analytics), stepped with a fixed frame
// time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
class TypeRegistry;
}

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Adjusts the engine's options before it is made (a renderer, a window size).
    virtual void ConfigureEngine(engine::EngineOptions& options) { (void)options; }
    void TearDown() override;

    // Runs frames of 1/60 s (or the given length).
    void StepFrames(int count, float frameSeconds = 1.0f / 60.0f);
    // Runs frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(float seconds, float frameSeconds = 1.0f / 60.0f);

    engine::Engine& GetEngine() { return *_engine; }
    const std::string& DataPath() const { return _dataPath; }  // removed after the test
    const std::vector<std::string>& LogLines() const { return _logLines; }
    int ErrorCount() const { return _errorCount; }

private:
    std::unique_ptr<engine::Engine> _engine;
    std::string _dataPath;
    std::vector<std::string> _logLines;
    int _errorCount = 0;
    int _sink = 0;
};

// Types every test's engine registers beyond the engine's own; call before the tests run.
using TypeRegistration = void (*)(engine::TypeRegistry& registry);
void AddTypeRegistration(TypeRegistration registration);

// Resets the state every test shares with the process (static game state, settings
// caches); engine instances are per test already.
void ResetProcessState();

}  // namespace testing_support
