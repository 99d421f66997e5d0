// What a run maps: a run that opens no window and plays no sound leaves SDL, and the
// fifty-odd libraries it pulls in, unopened.
#include <gmock/gmock.h>

#include <filesystem>

#include "support/RunBinary.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(LibraryLoadTest, AHeadlessRunThatDrawsNothingNeverOpensTheWindowingLibrary) {
    const std::string dataDir = testing_support::MakeTempDir("chopper-e2e");
    testing_support::RunOptions options;
    options.environment = {{"LD_DEBUG", "files"}};  // the loader names every file it opens
    const auto result = testing_support::RunChopper(
        {"--headless", "--no-render", "--frames", "3", "--data-dir", dataDir}, options);
    std::filesystem::remove_all(dataDir);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_THAT(result.err, HasSubstr("libstdc++"));  // the loader's trace is there to read
    EXPECT_THAT(result.err, Not(HasSubstr("libSDL2")));
    EXPECT_THAT(result.err, Not(HasSubstr("libX11")));
}

}  // namespace
