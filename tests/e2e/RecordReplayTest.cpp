// A recorded run replays exactly: the touches written by --record, fed back through
// --input-script with the same seed, give the same report down to the last bit of every
// body's pose. The scripted level is recorded into its second fight, mid-battle with
// bullets in the air, where the smallest difference would show.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "XFocus.h"
#include "engine/services/SaveStore.h"
#include "game/save/SaveData.h"
#include "support/RunBinary.h"
#include "support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing_support::ReadTextFile;
using testing_support::RunChopper;

const std::string LEVEL_SCRIPT = std::string(CHOPPER_TEST_CONTENT_DIR) + "/../e2e/LevelRun.touches";

int Count(const std::string& report, const std::string& name) {
    const std::regex pattern("\"" + name + "\": ([0-9]+)");
    std::smatch match;
    return std::regex_search(report, match, pattern) ? std::stoi(match[1]) : -1;
}

// The touch lines of a script, without its comments and settings.
std::string TouchLines(const std::string& path) {
    std::istringstream lines(ReadTextFile(path));
    std::string touches;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != '#') touches += line + "\n";
    }
    return touches;
}

class RecordReplayTest : public ::testing::Test {
protected:
    void SetUp() override { dir = testing_support::MakeTempDir("chopper-replay"); }
    void TearDown() override { fs::remove_all(dir); }
    // A data folder whose progress starts on the second level, the first with a rebuild.
    std::string SecondLevelDataDir(const std::string& name) {
        const std::string dataDir = dir + "/" + name;
        fs::create_directories(dataDir);
        game::SaveData progress;
        progress.SetClearCount(1);
        engine::SaveStore(dataDir + "/" + engine::SaveStore::FILE_NAME).Save("SaveData", progress);
        return dataDir;
    }
    std::string dir;
};

TEST_F(RecordReplayTest, ARecordedLevelReplaysToTheSameReportAndPoses) {
    const std::string record = dir + "/level.record";
    const auto played =
        RunChopper({"--headless", "--no-render", "--seed", "1", "--data-dir", SecondLevelDataDir("played"),
                    "--input-script", LEVEL_SCRIPT, "--game-seconds", "40", "--record", record, "--report",
                    dir + "/played.json"});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const std::string playedReport = ReadTextFile(dir + "/played.json");
    ASSERT_EQ(Count(playedReport, "EnemyDeath"), 1) << playedReport;
    ASSERT_EQ(Count(playedReport, "PhaseStarted"), 2) << "the record ends inside the second fight";
    EXPECT_THAT(ReadTextFile(record),
                HasSubstr("#! seed 1\n#! frame-dt 0.016666666666666666\n#! screen 540x1170\n"));
    EXPECT_THAT(ReadTextFile(record), testing::ContainsRegex("\n#! frames [0-9]+\n$"));

    // No length given: the record's own ends the replay on the same frame.
    const std::string again = dir + "/again.record";
    const auto replayed =
        RunChopper({"--headless", "--no-render", "--seed", "1", "--data-dir", SecondLevelDataDir("replayed"),
                    "--input-script", record, "--record", again, "--report", dir + "/replayed.json"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(replayed.err, "");
    EXPECT_EQ(ReadTextFile(dir + "/replayed.json"), playedReport);
    EXPECT_THAT(playedReport,
                testing::ContainsRegex("\"poseHash\": \"[0-9a-f]{16}\", \"bodies\": [1-9][0-9]+"));
    EXPECT_EQ(TouchLines(again), TouchLines(record)) << "a replay records the touches it replays";
}

// The bot touches through the same path as a script, so its level, recorded, replays
// without it: the tutorial from a fresh start to its end window.
TEST_F(RecordReplayTest, ABotLevelReplaysWithoutTheBot) {
    const std::string record = dir + "/bot.record";
    const auto played =
        RunChopper({"--headless", "--no-render", "--autoplay", "--levels", "1", "--seed", "2", "--data-dir",
                    dir + "/bot", "--record", record, "--report", dir + "/bot.json"});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const std::string playedReport = ReadTextFile(dir + "/bot.json");
    ASSERT_THAT(playedReport, HasSubstr("{\"level\": 1, \"ended\": true")) << playedReport;
    EXPECT_GT(Count(playedReport, "LevelStartButtonPressed"), 0);

    const auto replayed =
        RunChopper({"--headless", "--no-render", "--seed", "2", "--data-dir", dir + "/replay",
                    "--input-script", record, "--report", dir + "/replay.json"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(ReadTextFile(dir + "/replay.json"), playedReport);
}

// A window run goes by the clock, but recorded it steps by the fixed frame time, and its
// mouse plays as touches: the same frames with the same touches, headless, give the same
// run. The drag is a weapon's way from its button onto the chopper, at half size.
TEST_F(RecordReplayTest, AWindowRunsMouseDragReplaysHeadless) {
    const testing_support::VirtualDisplay display(720, 1400);
    if (!display.Started()) GTEST_SKIP() << "no X server for a window: " << display.Error();
    bool dragged = false;
    testing_support::RunOptions options;
    // SDL drops a click it reads within moments of the focus as the focusing click; on a
    // slow frame both arrive in one batch.
    options.environment = {
        {"DISPLAY", display.Name()}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_MOUSE_FOCUS_CLICKTHROUGH", "1"}};
    options.timeoutSeconds = 180.0;
    options.whileRunning = [&] {
        if (!e2e_support::FocusWindow(display.Name(), "Chopper", 60.0)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        dragged = e2e_support::DragMouse(display.Name(), "Chopper", 135, 445, 167, 238, 8, 5.0);
    };
    const std::string record = dir + "/window.record";
    const auto played = RunChopper({"--window", "270x585", "--frames", "300", "--seed", "1", "--data-dir",
                                    dir + "/window", "--record", record, "--report", dir + "/window.json"},
                                   options);
    ASSERT_FALSE(played.timedOut);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_TRUE(dragged) << "the game's window never showed on " << display.Name();
    const std::string touches = TouchLines(record);
    EXPECT_THAT(touches, testing::ContainsRegex(" down [0-9.]+ [0-9.]+\n([0-9.]+ move .*\n)+[0-9.]+ up "));
    const std::string playedReport = ReadTextFile(dir + "/window.json");
    EXPECT_THAT(playedReport, HasSubstr("\"screen\": [270, 585]"));
    EXPECT_THAT(playedReport, HasSubstr("\"touches\": {\"began\": 1, \"ended\": 1, \"cancelled\": 0}"));

    const auto replayed = RunChopper({"--headless", "--no-render", "--data-dir", dir + "/headless",
                                      "--input-script", record, "--report", dir + "/headless.json"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(ReadTextFile(dir + "/headless.json"), playedReport);
}

// What the command line sets wins over the record, and a setting that makes the replay
// differ is said; what it leaves out comes from the record.
TEST_F(RecordReplayTest, TheRecordsSettingsFillWhatTheCommandLineLeavesOut) {
    const std::string record = dir + "/short.record";
    std::ofstream(record) << "#! seed 7\n#! frame-dt 0.02\n#! screen 300x600\n0.1 down 10 10\n#! frames 5\n";
    const std::string report = dir + "/report.json";
    const auto taken = RunChopper(
        {"--headless", "--no-render", "--data-dir", dir, "--input-script", record, "--report", report});
    ASSERT_EQ(taken.exitCode, 0) << taken.err;
    EXPECT_EQ(taken.err, "");
    EXPECT_THAT(ReadTextFile(report),
                testing::ContainsRegex("\"frames\": 5,\n  \"gameSeconds\": 0\\.(0999|1)"));
    EXPECT_THAT(ReadTextFile(report), HasSubstr("\"screen\": [300, 600],\n  \"seed\": 7,"));

    const auto overridden = RunChopper({"--headless", "--no-render", "--data-dir", dir, "--input-script",
                                        record, "--seed", "8", "--frames", "2", "--report", report});
    ASSERT_EQ(overridden.exitCode, 0) << overridden.err;
    EXPECT_THAT(overridden.err, HasSubstr("chopper: --seed is not the seed 7 the input script " + record +
                                          " was recorded with: the run will not replay it\n"));
    EXPECT_THAT(ReadTextFile(report), HasSubstr("\"frames\": 2,"));
    EXPECT_THAT(ReadTextFile(report), HasSubstr("\"seed\": 8,"));

    const auto unwritable = RunChopper({"--headless", "--no-render", "--frames", "1", "--data-dir", dir,
                                        "--record", dir + "/none/r.record"});
    EXPECT_EQ(unwritable.exitCode, 2);
    EXPECT_THAT(unwritable.err, HasSubstr("--record " + dir + "/none/r.record: no folder"));
}

}  // namespace
