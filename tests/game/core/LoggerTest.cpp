// The game's log writes formatted lines in development builds and nothing in release.
#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "game/core/Logger.h"
#include "support/EngineTest.h"

namespace {

using namespace game;
using testing::ElementsAre;
using testing_support::EngineTest;

// Compares the exact lines the logger emits for a string, a number and a streamable struct, then
// checks that all three levels are silent once the development flag is off.
struct Position {
    int x, y;
};
std::ostream& operator<<(std::ostream& out, const Position& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}

class LoggerTest : public EngineTest {
protected:
    // The flag is static and would outlast the test, so the value from before the body ran is put
    // back.
    void TearDown() override {
        engine::Application::SetIsDevelopmentBuild(_wasDevelopment);
        EngineTest::TearDown();
    }
    // Read while the fixture is constructed, which is before a test body can change the flag.
    const bool _wasDevelopment = engine::Application::IsDevelopmentBuild();
};

TEST_F(LoggerTest, DevelopmentBuildsWriteEachLevelWithItsPrefix) {
    engine::Application::SetIsDevelopmentBuild(true);
    Logger::Info("SaveDataManager: Save Data");
    Logger::Warning(42);
    Logger::Error(Position{1, 2});
    EXPECT_THAT(LogLines(),
                ElementsAre("<color=#0080ff>[INFO]</color> SaveDataManager: Save Data",
                            "<color=yellow>[WARNING]</color> 42", "<color=red>[ERROR]</color> (1, 2)"));
    // Of the three lines, just the Error one raises the error count.
    EXPECT_EQ(ErrorCount(), 1);
}

TEST_F(LoggerTest, ReleaseBuildsWriteNothing) {
    engine::Application::SetIsDevelopmentBuild(false);
    Logger::Info("hidden");
    Logger::Warning("hidden");
    Logger::Error("hidden");
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
