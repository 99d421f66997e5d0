// The render gallery draws headless (software GL where there is no GPU) and its
// screenshot holds a real picture, not a cleared screen.
#include <gmock/gmock.h>

#include <filesystem>

#include "support/PngSummary.h"
#include "support/RunBinary.h"

namespace {

TEST(RenderGalleryTest, HeadlessScreenshotOfTheGalleryIsAPicture) {
    const std::string dataDir = testing_support::MakeTempDir("chopper-gallery");
    const std::string shot = dataDir + "/gallery.png";
    const auto result = testing_support::RunChopper({"--headless", "--scene", "RenderGallery", "--window",
                                                     "180x390", "--frames", "5", "--screenshot", shot,
                                                     "--screenshot-frame", "4", "--data-dir", dataDir});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(testing_support::IsAPicture(shot, 180, 390, 200));  // sky gradient, shading, fog, particles
    std::filesystem::remove_all(dataDir);
}

TEST(RenderGalleryTest, BadWindowSizeOrAScreenshotFrameNeverReachedExitTwo) {
    const std::string dataDir = testing_support::MakeTempDir("chopper-gallery-bad");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--window", "540by1170"},
          {"--window", "10x10"},
          {"--screenshot", dataDir + "/x.png", "--no-render"},
          {"--scene", "RenderGallery", "--window", "90x160", "--screenshot", dataDir + "/late.png",
           "--screenshot-frame", "9"}}) {
        std::vector<std::string> all = {"--headless", "--frames", "2", "--data-dir", dataDir};
        all.insert(all.end(), arguments.begin(), arguments.end());
        const auto result = testing_support::RunChopper(all);
        EXPECT_EQ(result.exitCode, 2) << arguments.front() << " " << arguments.back();
        EXPECT_THAT(result.err, testing::HasSubstr("chopper: "));
    }
    std::filesystem::remove_all(dataDir);
}

}  // namespace
