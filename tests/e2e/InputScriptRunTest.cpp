// Headless runs driven by an input script.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "support/RunBinary.h"

namespace {

using testing::HasSubstr;
using testing_support::RunChopper;

// Runs the game binary as a child process on scripts written to a per-test temporary folder, then
// judges it from outside by exit code, error output and JSON report. That folder also serves as
// the game's data folder, so tests share no saved state and removing it clears everything.
class InputScriptRunTest : public ::testing::Test {
protected:
    void SetUp() override { dir = testing_support::MakeTempDir("chopper-input"); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string WriteScript(const std::string& text) {
        const std::string path = dir + "/touches.txt";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the game opens it.
        std::ofstream(path) << text;
        return path;
    }
    std::string dir;
};

// The touches reach the frames and the game's input manager turns them into its events:
// a launch scene without the input manager would leave the input events at zero.
TEST_F(InputScriptRunTest, AWellFormedScriptPlaysThroughAndItsTouchesAreCounted) {
    const std::string script = WriteScript(
        "0.1 down 270 300\n0.2 move 400 300\n0.3 up 400 300\n0.5 down 100 100\n0.6 cancel 100 100\n"
        "0.7 down 200 200\n");
    const std::string report = dir + "/report.json";
    // One game second leaves room for the last touch at 0.7.
    const auto result = RunChopper({"--headless", "--game-seconds", "1", "--data-dir", dir, "--input-script",
                                    script, "--report", report});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string json = testing_support::ReadTextFile(report);
    // Downs at 0.1, 0.5 and 0.7 make three; the last is still held when the run stops, so it
    // counts as neither ended nor cancelled.
    EXPECT_THAT(json, HasSubstr("\"touches\": {\"began\": 3, \"ended\": 1, \"cancelled\": 1}"));
    EXPECT_THAT(json, HasSubstr("\"BeginTouch\": 3,"));
    EXPECT_THAT(json, testing::Not(HasSubstr("\"EndTouch\": 0")));
}

TEST_F(InputScriptRunTest, AMalformedLineExitsTwoNamingTheLine) {
    // The first line is valid, so the reported 2 shows that lines count from one.
    const std::string script = WriteScript("0.1 down 270 300\n0.2 drag 400 300\n");
    const auto result =
        RunChopper({"--headless", "--frames", "5", "--data-dir", dir, "--input-script", script});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr("touches.txt: line 2: action must be down, move, up or cancel"));
    // One newline means the error is a single line.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;

    const auto missing =
        RunChopper({"--headless", "--frames", "5", "--data-dir", dir, "--input-script", dir + "/none.txt"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_THAT(missing.err, HasSubstr("none.txt: cannot read the input script"));
}

}  // namespace
