// The --report summary written at exit.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/RunBinary.h"

namespace {

using testing::HasSubstr;
using testing_support::RunChopper;

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override { dataDir = testing_support::MakeTempDir("chopper-report"); }
    void TearDown() override { std::filesystem::remove_all(dataDir); }
    std::string dataDir;
};

TEST_F(ReportTest, AHeadlessRunWritesFramesTimeSceneAndEveryGameEvent) {
    const std::string report = dataDir + "/report.json";
    const auto result =
        RunChopper({"--headless", "--frames", "30", "--data-dir", dataDir, "--report", report});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::ifstream file(report);
    std::stringstream text;
    text << file.rdbuf();
    const std::string json = text.str();
    EXPECT_THAT(json, HasSubstr("\"frames\": 30,"));
    EXPECT_THAT(json, HasSubstr("\"gameSeconds\": 0.5"));
    EXPECT_THAT(json, HasSubstr("\"scene\": \""));
    for (const char* name : {"\"StageLoaded\": ", "\"PhaseStarted\": ", "\"CharSkinLoaded\": "})
        EXPECT_THAT(json, HasSubstr(name));
    EXPECT_THAT(json, HasSubstr("\"touches\": {\"began\": 0, \"ended\": 0, \"cancelled\": 0}"));
    EXPECT_THAT(json, HasSubstr("\"BeginTouch\": 0"));
    // The first level has begun and not ended yet.
    EXPECT_THAT(json, HasSubstr("\"levels\": [\n    {\"level\": 1, \"ended\": false, \"cleared\": false"));
    // Ten keys at the top, three touch counts, two input events, eighteen game events,
    // the level list's key and the five fields of its one level.
    EXPECT_EQ(std::count(json.begin(), json.end(), ':'), 10 + 3 + 2 + 18 + 1 + 5) << json;
}

// Without drawing the run is headless, and the screen still has the size asked for: the
// drag radius and every other screen share depend on it.
TEST_F(ReportTest, WithoutDrawingTheScreenFollowsTheWindowOption) {
    const std::string report = dataDir + "/report.json";
    const auto result = RunChopper(
        {"--no-render", "--window", "300x600", "--frames", "5", "--data-dir", dataDir, "--report", report});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(testing_support::ReadTextFile(report), HasSubstr("\"screen\": [300, 600]"));
}

TEST_F(ReportTest, TheReportIsWrittenWhenAScreenshotFrameIsNeverReached) {
    const std::string report = dataDir + "/report.json";
    const auto result =
        RunChopper({"--headless", "--window", "90x195", "--frames", "3", "--data-dir", dataDir,
                    "--screenshot", dataDir + "/late.png", "--screenshot-frame", "9", "--report", report});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr("--screenshot-frame 9: the run ended after 3 frames"));
    EXPECT_THAT(testing_support::ReadTextFile(report), HasSubstr("\"frames\": 3,"));
}

TEST_F(ReportTest, AReportInAMissingFolderIsABadOption) {
    const auto result = RunChopper({"--headless", "--frames", "1", "--data-dir", dataDir, "--report",
                                    dataDir + "/no/such/folder/report.json"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr("--report"));
}

}  // namespace
