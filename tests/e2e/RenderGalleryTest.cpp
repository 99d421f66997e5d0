// The render gallery draws headless (software GL where there is no GPU) and its
// screenshot holds a real picture, not a cleared screen.
#include <gmock/gmock.h>

#include <filesystem>

#include "support/PngSummary.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace {

// The screenshot frame has to lie inside the run: frame 4 of 5 is reached, while a frame beyond
// the last one ends the run with exit code 2, as the last test in this file checks.
TEST(RenderGalleryTest, HeadlessScreenshotOfTheGalleryIsAPicture) {
    const testing_support::TempDir temp("chopper-gallery");
    const std::string& dataDir = temp.Path();
    const std::string shot = dataDir + "/gallery.png";
    const auto result = testing_support::RunChopper({"--headless", "--scene", "RenderGallery", "--window",
                                                     "180x390", "--frames", "5", "--screenshot", shot,
                                                     "--screenshot-frame", "4", "--data-dir", dataDir});
    // A failed run stops the test here with the game's error text, which says more than a
    // complaint about a screenshot that was never written.
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(testing_support::IsAPicture(shot, 180, 390, 200));  // sky gradient, shading, fog, particles
}

TEST(RenderGalleryTest, SeveralScreenshotsInOneRunAndOnesThatCannotBeWrittenExitOneNamingThem) {
    const testing_support::TempDir temp("chopper-gallery-shots");
    const std::string& dataDir = temp.Path();
    // Each run below starts from a copy of this list, so the options of one run never leak into
    // the next.
    const std::vector<std::string> common = {"--headless", "--scene", "RenderGallery", "--window", "90x195",
                                             "--frames",   "4",       "--data-dir",    dataDir};
    std::vector<std::string> several = common;
    // The frames are listed out of order on purpose. With more than one frame the number goes in
    // before the extension, so shot.png with "4,2" becomes shot-4.png and shot-2.png.
    several.insert(several.end(), {"--screenshot", dataDir + "/shot.png", "--screenshot-frame", "4,2"});
    const auto result = testing_support::RunChopper(several);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    for (const char* name : {"/shot-2.png", "/shot-4.png"})
        EXPECT_TRUE(testing_support::IsAPicture(dataDir + name, 90, 195, 50)) << name;

    // A full disk, and a folder that takes no files: the folder exists, the write fails.
    for (const std::string path : {"/dev/full", "/proc/chopper-shot.png"}) {
        // Without --screenshot-frame the error has to name the path exactly as given, with no
        // frame number in it.
        std::vector<std::string> arguments = common;
        arguments.insert(arguments.end(), {"--screenshot", path, "--report", dataDir + "/report.json"});
        // The report of the previous pass would satisfy the existence check below, so it goes
        // first. Removing a file that is not there, as on the first pass, is no error.
        std::filesystem::remove(dataDir + "/report.json");
        const auto failed = testing_support::RunChopper(arguments);
        EXPECT_EQ(failed.exitCode, 1) << path;
        EXPECT_THAT(failed.err, testing::HasSubstr("cannot write " + path));
        EXPECT_TRUE(std::filesystem::exists(dataDir + "/report.json")) << "the report is always written";
    }
}

// Four ways to earn exit code 2: a size that does not parse, a 10x10 window, a screenshot from a
// run that draws nothing, and a frame the run never gets to.
TEST(RenderGalleryTest, BadWindowSizeOrAScreenshotFrameNeverReachedExitTwo) {
    const testing_support::TempDir temp("chopper-gallery-bad");
    const std::string& dataDir = temp.Path();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--window", "540by1170"},
          {"--window", "10x10"},
          {"--screenshot", dataDir + "/x.png", "--no-render"},
          {"--scene", "RenderGallery", "--window", "90x160", "--screenshot", dataDir + "/late.png",
           "--screenshot-frame", "9"}}) {
        // Two frames are enough for the option errors, and they put frame 9 of the last case out
        // of reach.
        std::vector<std::string> all = {"--headless", "--frames", "2", "--data-dir", dataDir};
        all.insert(all.end(), arguments.begin(), arguments.end());
        const auto result = testing_support::RunChopper(all);
        EXPECT_EQ(result.exitCode, 2) << arguments.front() << " " << arguments.back();
        EXPECT_THAT(result.err, testing::HasSubstr("chopper: "));
    }
}

}  // namespace
