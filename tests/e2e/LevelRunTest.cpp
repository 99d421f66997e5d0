// A whole level, headless, played through the real windows by an input script: the
// weapons dragged onto the chopper on the build window, the start button, steering
// through both phases with the rebuild between them, the finish, and the result window's
// Continue button, which reloads the main scene for the next level. The run starts on the
// second level (the first with a rebuild) from a stored record.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/services/SaveStore.h"
#include "game/save/SaveData.h"
#include "support/RunBinary.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunChopper;

const std::string SCRIPT = std::string(CHOPPER_TEST_CONTENT_DIR) + "/../e2e/LevelRun.touches";

int EventCount(const std::string& report, const std::string& name) {
    const std::regex pattern("\"" + name + "\": ([0-9]+)");
    std::smatch match;
    return std::regex_search(report, match, pattern) ? std::stoi(match[1]) : -1;
}

class LevelRunTest : public ::testing::Test {
protected:
    void SetUp() override { dataDir = testing_support::MakeTempDir("chopper-level"); }
    void TearDown() override { fs::remove_all(dataDir); }
    int32_t StoredClearCount() {
        game::SaveData stored;
        engine::SaveStore(dataDir + "/" + engine::SaveStore::FILE_NAME).Load("SaveData", stored);
        return stored.ClearCount();
    }
    void StoreClearCount(int32_t clearCount) {
        game::SaveData progress;
        progress.SetClearCount(clearCount);
        engine::SaveStore(dataDir + "/" + engine::SaveStore::FILE_NAME).Save("SaveData", progress);
    }
    game::SaveData Stored() {
        game::SaveData stored;
        engine::SaveStore(dataDir + "/" + engine::SaveStore::FILE_NAME).Load("SaveData", stored);
        return stored;
    }
    std::string dataDir;
};

TEST_F(LevelRunTest, TheSecondLevelIsBuiltFoughtRebuiltClearedAndReloaded) {
    {
        game::SaveData progress;
        progress.SetClearCount(1);
        engine::SaveStore(dataDir + "/" + engine::SaveStore::FILE_NAME).Save("SaveData", progress);
    }
    const std::string report = dataDir + "/report.json";
    const auto run = RunChopper({"--headless", "--no-render", "--seed", "1", "--data-dir", dataDir,
                                 "--input-script", SCRIPT, "--game-seconds", "80", "--report", report});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = testing_support::ReadTextFile(report);
    SCOPED_TRACE(text);
    EXPECT_EQ(EventCount(text, "StageLoaded"), 2) << "the level and the reload after its finish";
    EXPECT_EQ(EventCount(text, "LevelStartButtonPressed"), 2) << "the build and the rebuild";
    EXPECT_EQ(EventCount(text, "PhaseStarted"), 2);
    EXPECT_EQ(EventCount(text, "EnemyDeath"), 2);
    EXPECT_EQ(EventCount(text, "PlayerDeath"), 0);
    EXPECT_EQ(EventCount(text, "PlayerReachLastStartPos"), 1);
    EXPECT_EQ(EventCount(text, "LastPhaseEnded"), 1);
    EXPECT_EQ(EventCount(text, "PlayerReachLevelFinishPos"), 1);
    EXPECT_EQ(StoredClearCount(), 2) << "one more cleared level, saved by the reload";
}

// The result window's next-level button (540x1170, pixels from the bottom-left), pressed
// once the window has shown: the coins fly, the save is written and the next level loads.
TEST_F(LevelRunTest, TheResultWindowPaysTheRewardAndLoadsTheNextLevel) {
    StoreClearCount(1);
    const std::string script = dataDir + "/touches.txt";
    std::ofstream(script) << testing_support::ReadTextFile(SCRIPT) << "77.0 down 270 160\n77.1 up 270 160\n";
    const std::string report = dataDir + "/report.json";
    const auto run = RunChopper({"--headless", "--no-render", "--seed", "1", "--data-dir", dataDir,
                                 "--input-script", script, "--game-seconds", "82", "--report", report});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = testing_support::ReadTextFile(report);
    SCOPED_TRACE(text);
    EXPECT_EQ(EventCount(text, "LastPhaseEnded"), 1);
    EXPECT_EQ(EventCount(text, "StageLoaded"), 2) << "the next level was loaded";
    EXPECT_EQ(Stored().ClearCount(), 2);
    EXPECT_GE(Stored().StoredCoin(), 50) << "the level's reward";
}

// One gun placed, start, then the finger drags the chopper down into the water: the pilot
// is lost, and the failed window's retry (where the result window's button sits) loads the
// same level again.
TEST_F(LevelRunTest, ALostPilotsRetryReplaysTheSameLevel) {
    StoreClearCount(1);
    const std::string script = dataDir + "/touches.txt";
    std::ofstream(script) << "1.00 down 270 280\n1.08 move 280 349\n1.16 move 291 418\n1.24 move 301 487\n"
                             "1.32 move 312 556\n1.40 move 322 625\n1.48 move 333 695\n1.68 up 333 695\n"
                             "3.40 down 270 125\n3.50 up 270 125\n"
                             "4.50 down 270 700\n4.60 move 270 600\n4.70 move 270 450\n4.80 move 270 300\n"
                             "20.0 up 270 300\n22.0 down 270 160\n22.1 up 270 160\n";
    const std::string report = dataDir + "/report.json";
    const auto run = RunChopper({"--headless", "--no-render", "--seed", "1", "--data-dir", dataDir,
                                 "--input-script", script, "--game-seconds", "25", "--report", report});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = testing_support::ReadTextFile(report);
    SCOPED_TRACE(text);
    EXPECT_EQ(EventCount(text, "PlayerDeath"), 1);
    EXPECT_EQ(EventCount(text, "StageLoaded"), 2) << "the level was loaded again";
    EXPECT_EQ(Stored().ClearCount(), 1) << "the same level";
}

}  // namespace
