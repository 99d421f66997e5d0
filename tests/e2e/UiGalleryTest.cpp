// The UI gallery scene: every widget, authored in content, loads and runs with touches.
#include <gtest/gtest.h>

#include <fstream>

#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace {

using testing_support::RunChopper;

// Each script line holds a time, an action and a position. The three down and up pairs give the
// three began and three ended touches expected in the report; the moves of the swipe add to
// neither count.
TEST(UiGalleryTest, TheGalleryLoadsAndTakesTouches) {
    const testing_support::TempDir temp("ui-gallery");
    const std::string& dir = temp.Path();
    const std::string script = dir + "/touches.txt";
    const std::string report = dir + "/report.json";
    // At the default 540x1170: open the dropdown, pick its last item, swipe the pages.
    std::ofstream(script) << "0.2 down 135 540\n0.3 up 135 540\n"
                             "0.6 down 90 398\n0.7 up 90 398\n"
                             "1.0 down 420 295\n1.1 move 320 295\n1.2 move 200 295\n1.3 up 200 295\n";
    // The last touch ends at 1.3, well before the run stops at 2 game seconds, so no touch is
    // still open when the report is written.
    const auto result = RunChopper({"--headless", "--scene", "UIGallery", "--game-seconds", "2", "--data-dir",
                                    dir, "--input-script", script, "--report", report});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Even a warning fails the test: the error stream has to stay empty.
    EXPECT_EQ(result.err, "");
    EXPECT_NE(
        testing_support::ReadTextFile(report).find(R"("touches": {"began": 3, "ended": 3, "cancelled": 0})"),
        std::string::npos);
}

// The rejected values have too few numbers, a negative one, no numbers at all, and one too many.
TEST(UiGalleryTest, TheSafeAreaOptionIsCheckedAndTaken) {
    const testing_support::TempDir temp("ui-safe-area");
    const std::string& dir = temp.Path();
    for (const char* bad : {"1,2,3", "0,80,1080,-5", "a,b,c,d", "0,80,1080,2170,9"}) {
        const auto result =
            RunChopper({"--headless", "--frames", "1", "--data-dir", dir, "--safe-area", bad});
        EXPECT_EQ(result.exitCode, 2) << bad;
        EXPECT_NE(result.err.find("--safe-area"), std::string::npos) << result.err;
    }
    const auto good = RunChopper({"--headless", "--scene", "UIGallery", "--frames", "3", "--data-dir", dir,
                                  "--safe-area", "0,80,540,1000"});
    EXPECT_EQ(good.exitCode, 0) << good.err;
}

}  // namespace
