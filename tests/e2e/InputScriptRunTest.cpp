// Headless runs driven by an input script.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "support/RunBinary.h"

namespace {

using testing::HasSubstr;
using testing_support::RunChopper;

class InputScriptRunTest : public ::testing::Test {
protected:
    void SetUp() override { dir = testing_support::MakeTempDir("chopper-input"); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string WriteScript(const std::string& text) {
        const std::string path = dir + "/touches.txt";
        std::ofstream(path) << text;
        return path;
    }
    std::string dir;
};

TEST_F(InputScriptRunTest, AWellFormedScriptPlaysThrough) {
    const std::string script = WriteScript("0.1 down 270 300\n0.2 move 400 300\n0.3 up 400 300\n");
    const auto result =
        RunChopper({"--headless", "--game-seconds", "0.5", "--data-dir", dir, "--input-script", script});
    EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST_F(InputScriptRunTest, AMalformedLineExitsTwoNamingTheLine) {
    const std::string script = WriteScript("0.1 down 270 300\n0.2 drag 400 300\n");
    const auto result =
        RunChopper({"--headless", "--frames", "5", "--data-dir", dir, "--input-script", script});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr("touches.txt: line 2: action must be down, move, up or cancel"));
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;

    const auto missing =
        RunChopper({"--headless", "--frames", "5", "--data-dir", dir, "--input-script", dir + "/none.txt"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_THAT(missing.err, HasSubstr("none.txt: cannot read the input script"));
}

}  // namespace
