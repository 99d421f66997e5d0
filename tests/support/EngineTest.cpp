/*
 * Gives each test its own engine, log capture and temporary data folder, and advances time by
 * running whole frames. Setup resets shared state and registers types before creating the engine,
 * and teardown undoes this in reverse.
 */
#include "support/EngineTest.h"

#include <filesystem>
#include <vector>

#include "engine/EngineSetup.h"
#include "engine/core/TypeRegistry.h"
#include "support/RunBinary.h"

namespace testing_support {

namespace {
// Created on first use, so a registration made while another source file's globals are initialised
// still finds a live list.
std::vector<TypeRegistration>& TypeRegistrations() {
    static std::vector<TypeRegistration> registrations;
    return registrations;
}
}  // namespace

void AddTypeRegistration(TypeRegistration registration) {
    TypeRegistrations().push_back(registration);
}

void EngineTest::SetUp() {
    ResetProcessState();
    _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
        _logLines.emplace_back(line);
        if (level == engine::LogLevel::Error) ++_errorCount;
    });
    for (TypeRegistration registration : TypeRegistrations())
        registration(engine::TypeRegistry::Instance());
    engine::EngineOptions options;
    options.contentPath = CHOPPER_TEST_CONTENT_DIR;
    _dataPath = MakeTempDir("chopper-test");
    options.dataPath = _dataPath;
    options.headless = true;
    options.render = false;
    ConfigureEngine(options);
    _engine = engine::CreateEngine(options);
}

void EngineTest::TearDown() {
    // The engine goes first, while the sink can still record its closing lines and before its data
    // folder is deleted.
    _engine.reset();
    engine::Log::RemoveSink(_sink);
    std::error_code ignored;
    std::filesystem::remove_all(_dataPath, ignored);
}

void EngineTest::StepFrames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i)
        _engine->Frame(frameSeconds);
}

void EngineTest::StepSeconds(float seconds, float frameSeconds) {
    // The small slack keeps rounding from costing an extra frame: 0.4 s at 1/60 s is 24 frames,
    // not 25.
    const double end = _engine->GetTime().unscaledTime + seconds - 1e-6;
    while (_engine->GetTime().unscaledTime < end)
        _engine->Frame(frameSeconds);
}

void ResetProcessState() {
    engine::ResetEngineProcessState();
}

}  // namespace testing_support
