// The chopper binary's command line and exit codes, run for real.
#include <gmock/gmock.h>

#include <filesystem>

#include "support/RunBinary.h"

namespace {

using testing::HasSubstr;
using testing_support::RunChopper;

class AppTest : public ::testing::Test {
protected:
    void SetUp() override { dataDir = testing_support::MakeTempDir("chopper-e2e"); }
    void TearDown() override { std::filesystem::remove_all(dataDir); }
    std::string dataDir;
};

TEST_F(AppTest, AHeadlessRunEndsNormallyAfterItsFrames) {
    const auto result = RunChopper({"--headless", "--frames", "30", "--data-dir", dataDir});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/chopper.log"));
}

TEST_F(AppTest, BadOptionsExitTwoWithOneLine) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--frames", "lots"},
          {"--frame-dt", "0"},
          {"--no-such-option"},
          {"--headless", "--scene", "Nowhere", "--data-dir", dataDir}}) {
        const auto result = RunChopper(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.front();
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

TEST_F(AppTest, BrokenContentExitsTwoNamingTheFileAndPlace) {
    const auto result = RunChopper({"--headless", "--frames", "1", "--data-dir", dataDir, "--content",
                                    CHOPPER_TEST_CONTENT_DIR, "--scene", "BadType"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr("BadType.json: A/B: unknown component type 'NoSuchThing'"));
}

TEST_F(AppTest, VersionAndHelpExitZero) {
    EXPECT_THAT(RunChopper({"--version"}).out, HasSubstr("chopper "));
    const auto help = RunChopper({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, HasSubstr("--game-seconds"));
}

}  // namespace
