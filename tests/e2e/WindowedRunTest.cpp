// The game in a real window: an X server without a screen (Xvfb) stands in for a
// desktop. The screenshot of the window's frame must be a picture, and moving the focus
// away and back pauses and resumes the game.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "XFocus.h"
#include "support/PngSummary.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace {

TEST(WindowedRunTest, TheGalleryDrawsInAWindowAndItsScreenshotIsAPicture) {
    const testing_support::VirtualDisplay display(720, 1400);
    // A machine without an X server skips the test instead of failing it.
    if (!display.Started()) GTEST_SKIP() << "no X server for a window: " << display.Error();
    const testing_support::TempDir temp("chopper-windowed");
    const std::string& dataDir = temp.Path();
    const std::string shot = dataDir + "/window.png";
    testing_support::RunOptions options;
    // These send the game to the virtual display and make SDL use its X11 driver, so neither a
    // real desktop nor an offscreen driver is picked up.
    options.environment = {{"DISPLAY", display.Name()}, {"SDL_VIDEODRIVER", "x11"}};
    options.timeoutSeconds = 60.0;
    // Unlike the headless gallery test, this run passes no --headless, so the game has to open a
    // window. Frame 10 of 12 leaves the run time to reach it.
    const auto result =
        testing_support::RunChopper({"--scene", "RenderGallery", "--window", "180x390", "--frames", "12",
                                     "--screenshot", shot, "--screenshot-frame", "10", "--data-dir", dataDir},
                                    options);
    // Checked before the exit code, so that a hang is reported as a hang.
    ASSERT_FALSE(result.timedOut) << "the windowed run did not end within a minute";
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, testing::Not(testing::HasSubstr("No display found")));
    const std::string log = testing_support::ReadTextFile(dataDir + "/chopper.log");
    // A good picture alone could also come from offscreen drawing; the log shows that a window of
    // the requested size was opened.
    EXPECT_THAT(log, testing::HasSubstr("Window: 180x390 on "));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("(offscreen)")));
    EXPECT_TRUE(testing_support::IsAPicture(shot, 180, 390, 200));  // sky gradient, shading, fog, particles
}

TEST(WindowedRunTest, LosingTheFocusPausesTheGameAndGettingItBackResumes) {
    const testing_support::VirtualDisplay display(720, 1400);
    if (!display.Started()) GTEST_SKIP() << "no X server for a window: " << display.Error();
    const testing_support::TempDir temp("chopper-focus");
    const std::string& dataDir = temp.Path();
    // Set by the callback while the game runs and checked only after the run has returned, so a
    // window that never showed is reported after a timeout or a bad exit code.
    bool shown = false;
    testing_support::RunOptions options;
    options.environment = {{"DISPLAY", display.Name()}, {"SDL_VIDEODRIVER", "x11"}};
    options.timeoutSeconds = 60.0;
    options.whileRunning = [&] {
        // SDL settles a focus change for a moment before reporting it.
        const auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(600)); };
        // The first call allows 20 seconds for the game to start and show its window. The later
        // call needs only one, because the window is already there.
        shown = e2e_support::FocusWindow(display.Name(), "Chopper", 20.0);
        settle();
        e2e_support::FocusNothing(display.Name());
        settle();
        e2e_support::FocusWindow(display.Name(), "Chopper", 1.0);
        settle();
    };
    // The run has to outlast the three pauses of the callback, 1.8 seconds together, or the window
    // would be gone before the focus comes back.
    const auto result = testing_support::RunChopper(
        {"--scene", "RenderGallery", "--window", "90x160", "--game-seconds", "5", "--data-dir", dataDir},
        options);
    ASSERT_FALSE(result.timedOut) << "the windowed run did not end within a minute";
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_TRUE(shown) << "the game's window never showed on " << display.Name();
    const std::string log = testing_support::ReadTextFile(dataDir + "/chopper.log");
    const size_t paused = log.find("Window: focus lost, pausing");
    ASSERT_NE(paused, std::string::npos) << log;
    // The search starts at the pause message, so a resume logged before it does not count.
    EXPECT_NE(log.find("Window: focus back, resuming", paused), std::string::npos) << log;
}

}  // namespace
