// The autoplay bot plays through the real windows with touches, headless: it must clear
// the tutorial level and go on through the result window into the next level. The
// options that start a run at a level and end it after some levels are checked here too.
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#include "engine/services/SaveStore.h"
#include "game/save/SaveData.h"
#include "support/RunBinary.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing_support::RunChopper;

int EventCount(const std::string& report, const std::string& name) {
    const std::regex pattern("\"" + name + "\": ([0-9]+)");
    std::smatch match;
    return std::regex_search(report, match, pattern) ? std::stoi(match[1]) : -1;
}

// The report's per-level lines, as "level ended cleared phasesWon".
std::vector<std::string> Levels(const std::string& report) {
    const std::regex pattern(
        R"(\{"level": ([0-9]+), "ended": (true|false), "cleared": (true|false), "phasesWon": ([0-9]+))");
    std::vector<std::string> levels;
    for (auto it = std::sregex_iterator(report.begin(), report.end(), pattern); it != std::sregex_iterator();
         ++it)
        levels.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str() + " " + (*it)[4].str());
    return levels;
}

class AutoplayTest : public ::testing::Test {
protected:
    void SetUp() override { dataDir = testing_support::MakeTempDir("chopper-autoplay"); }
    void TearDown() override { fs::remove_all(dataDir); }
    game::SaveData Stored() {
        game::SaveData stored;
        engine::SaveStore(dataDir + "/" + engine::SaveStore::FILE_NAME).Load("SaveData", stored);
        return stored;
    }
    std::string dataDir;
};

TEST_F(AutoplayTest, TheBotClearsTheTutorialAndContinuesIntoTheNextLevel) {
    const std::string report = dataDir + "/report.json";
    testing_support::RunOptions options;
    options.timeoutSeconds = 240.0;
    const auto run = RunChopper({"--headless", "--no-render", "--autoplay", "--seed", "2", "--data-dir",
                                 dataDir, "--game-seconds", "28", "--report", report},
                                options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = testing_support::ReadTextFile(report);
    // Weapons dragged on through the build window's buttons and the start button pressed,
    // the only enemy beaten, then Continue on the result window: the next level is laid out.
    EXPECT_GE(EventCount(text, "BeginTouch"), 4);
    EXPECT_GE(EventCount(text, "LevelStartButtonPressed"), 1);
    EXPECT_EQ(EventCount(text, "PlayerDeath"), 0);
    EXPECT_EQ(EventCount(text, "LastPhaseEnded"), 1);
    EXPECT_EQ(EventCount(text, "StageLoaded"), 2);
    EXPECT_THAT(Levels(text), testing::ElementsAre("1 true true 1", testing::StartsWith("2 false false")));
    EXPECT_EQ(Stored().ClearCount(), 1);
}

TEST_F(AutoplayTest, AStartLevelIsPickedInTheSaveAndALevelLimitEndsTheRunThroughTheQuitSave) {
    const std::string report = dataDir + "/report.json";
    testing_support::RunOptions options;
    options.timeoutSeconds = 240.0;
    const auto run =
        RunChopper({"--headless", "--no-render", "--autoplay", "--level", "3", "--levels", "1", "--seed",
                    "14", "--data-dir", dataDir, "--game-seconds", "400", "--report", report},
                   options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = testing_support::ReadTextFile(report);
    const std::vector<std::string> levels = Levels(text);
    ASSERT_EQ(levels.size(), 1u) << text;
    EXPECT_THAT(levels[0], testing::StartsWith("3 true "));
    EXPECT_LT(
        std::stod(std::regex_replace(text, std::regex(R"([\s\S]*"gameSeconds": ([0-9.]+),[\s\S]*)"), "$1")),
        400.0);
    EXPECT_EQ(Stored().PickedLevelIndex(), 2);
    // The quit save holds the level's outcome: one more level cleared, or still two.
    const bool cleared = levels[0].find("true true") != std::string::npos;
    EXPECT_EQ(Stored().ClearCount(), cleared ? 3 : 2);
}

TEST_F(AutoplayTest, BadLevelOptionsExitTwoWithOneLineNamingThem) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--level", "0"}, "--level 0: must be a level number from 1"},
        {{"--level", "-3"}, "--level -3: must be a level number from 1"},
        {{"--level", "two"}, "--level"},
        {{"--level", ""}, "--level needs a value"},
        {{"--level", "999"}, "--level 999: there is no level 999; the levels are 1 to "},
        {{"--level", "2", "--scene", "PhysicsSandbox"}, "--level 2: the first scene keeps no progress"},
        {{"--levels", "0"}, "--levels 0: must be 1 or more"},
        {{"--levels="}, "--levels needs a value"},
        {{"--autoplay", "--input-script", "x.touches"},
         "--autoplay and --input-script both touch the screen"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"--headless", "--no-render", "--frames",
                                              "5",          "--data-dir",  dataDir};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto result = RunChopper(arguments);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_THAT(result.err, HasSubstr(c.message));
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    // Nothing was played, so no level was picked or saved.
    EXPECT_EQ(Stored().PickedLevelIndex(), -1);
    EXPECT_EQ(Stored().ClearCount(), 0);
}

}  // namespace
