// The render gallery draws headless (software GL where there is no GPU) and its
// screenshot holds a real picture, not a cleared screen.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "support/RunBinary.h"

namespace {

TEST(RenderGalleryTest, HeadlessScreenshotOfTheGalleryIsAPicture) {
    const std::string dataDir = testing_support::MakeTempDir("chopper-gallery");
    const std::string shot = dataDir + "/gallery.png";
    const auto result = testing_support::RunChopper({"--headless", "--scene", "RenderGallery", "--window",
                                                     "180x390", "--frames", "5", "--screenshot", shot,
                                                     "--screenshot-frame", "4", "--data-dir", dataDir});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << "no PNG at " << shot;
    EXPECT_EQ(width, 180);
    EXPECT_EQ(height, 390);
    std::set<uint32_t> colours;
    for (int i = 0; i < width * height; ++i) {
        colours.insert(static_cast<uint32_t>(pixels[i * 4]) << 16 | pixels[i * 4 + 1] << 8 |
                       pixels[i * 4 + 2]);
    }
    stbi_image_free(pixels);
    EXPECT_GT(colours.size(), 200u);  // sky gradient, shading, fog, particles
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
