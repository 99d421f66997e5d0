// The physics sandbox scene runs headless: the chain swings through the zone and the ray.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace {

using testing::HasSubstr;

TEST(PhysicsSandboxTest, RunsTenSecondsHeadlessAndReportsContacts) {
    const testing_support::TempDir temp("chopper-sandbox");
    const std::string& dataDir = temp.Path();
    const auto result = testing_support::RunChopper(
        {"--headless", "--scene", "PhysicsSandbox", "--game-seconds", "10", "--data-dir", dataDir});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::ifstream in(dataDir + "/chopper.log");
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_THAT(log.str(), HasSubstr("Zone: trigger enter Link"));
    EXPECT_THAT(log.str(), HasSubstr("RayProbe: hit Link"));
}

}  // namespace
