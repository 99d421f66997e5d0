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
    EXPECT_EQ(std::count(json.begin(), json.end(), ':'), 4 + 18) << json;
}

TEST_F(ReportTest, AReportInAMissingFolderIsABadOption) {
    const auto result = RunChopper({"--headless", "--frames", "1", "--data-dir", dataDir, "--report",
                                    dataDir + "/no/such/folder/report.json"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr("--report"));
}

}  // namespace
