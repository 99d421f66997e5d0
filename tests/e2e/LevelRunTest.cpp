// A whole level, headless, played through the real windows by an input script: the
// weapons dragged onto the chopper on the build window, the start button, steering
// through both phases with the rebuild between them, and the finish. The run starts on
// the second level (the first with a rebuild) from a stored record. The scene has no
// result window yet, so nothing reloads after the finish: the cleared level reaches the
// store when the run quits.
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

TEST_F(LevelRunTest, TheSecondLevelIsBuiltFoughtRebuiltAndCleared) {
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
    EXPECT_EQ(EventCount(text, "StageLoaded"), 1);
    EXPECT_EQ(EventCount(text, "LevelStartButtonPressed"), 2) << "the build and the rebuild";
    EXPECT_EQ(EventCount(text, "PhaseStarted"), 2);
    EXPECT_EQ(EventCount(text, "EnemyDeath"), 2);
    EXPECT_EQ(EventCount(text, "PlayerDeath"), 0);
    EXPECT_EQ(EventCount(text, "PlayerReachLastStartPos"), 1);
    EXPECT_EQ(EventCount(text, "LastPhaseEnded"), 1);
    EXPECT_EQ(EventCount(text, "PlayerReachLevelFinishPos"), 1);
    EXPECT_EQ(StoredClearCount(), 2) << "one more cleared level";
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

}  // namespace
