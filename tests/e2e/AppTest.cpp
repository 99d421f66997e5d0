// The chopper binary's command line and exit codes, run for real.
#include <gmock/gmock.h>

#include <filesystem>

#include "support/RunBinary.h"

namespace {

using testing::HasSubstr;
using testing_support::RunChopper;

// GoogleTest builds a new fixture for each test, so every test gets its own data folder and no
// save or log passes from one test to another. Runs inside one test do share the folder.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override { dataDir = testing_support::MakeTempDir("chopper-e2e"); }
    void TearDown() override { std::filesystem::remove_all(dataDir); }
    std::string dataDir;
};

TEST_F(AppTest, AHeadlessRunEndsNormallyAfterItsFramesWithOneSummaryLine) {
    const auto result = RunChopper({"--headless", "--frames", "30", "--data-dir", dataDir});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/chopper.log"));
    // 30 frames in 0.50 game seconds means a step of 1/60 s. The output is compared whole, so one
    // extra line fails the test.
    EXPECT_EQ(result.out,
              "chopper: 30 frames, 0.50 game seconds, last scene Main, deaths: player 0, enemy 0\n");
}

TEST_F(AppTest, BadOptionsExitTwoWithOneLine) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--frames", "lots"},
          {"--frame-dt", "0"},
          {"--no-such-option"},
          {"--headless", "--scene", "Nowhere", "--data-dir", dataDir}}) {
        const auto result = RunChopper(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.front();
        // Counting line breaks catches both extremes: a silent refusal gives 0, and a message
        // followed by a usage text gives more than 1.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

// An empty value is never the default in disguise: an empty --frames would make a
// headless run endless, an empty --data-dir would write to the player's real store.
TEST_F(AppTest, EmptyOrMalformedValuesAndWrongFoldersExitTwoNamingThem) {
    // Each message is matched as a part of the error output, so a case can stop at "must be" and
    // leave the rest of the wording free. Several numbers would turn into harmless ones if cut to
    // 32 bits: 4294967296 would become 0 and the width 4294967360 would become 64. Others leave
    // the floating-point range: 1e400 is too large for a double, 1e-400 too small, and 1e39 too
    // large for a float.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--frames", ""}, "--frames needs a value"},
        {{"--game-seconds="}, "--game-seconds needs a value"},
        {{"--seed", ""}, "--seed needs a value"},
        {{"--window", ""}, "--window needs a value"},
        {{"--report", ""}, "--report needs a value"},
        {{"--input-script", ""}, "--input-script needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--game-seconds", "inf"}, "--game-seconds inf: must be a number"},
        {{"--screenshot", dataDir + "/s.png", "--screenshot-frame", "3,,9"},
         "--screenshot-frame 3,,9: must be"},
        {{"--input-script", dataDir}, "--input-script " + dataDir + ": is a folder"},
        {{"--content", dataDir}, "--content " + dataDir + ": not a content folder"},
        {{"--scene", "Nowhere"}, "; there are "},
        // A number past its type's range is refused, never clamped into an endless run.
        {{"--frames", "99999999999999999999"}, "--frames 99999999999999999999: must be"},
        {{"--levels", "99999999999999999999"}, "--levels 99999999999999999999: must be"},
        {{"--level", "-99999999999999999999"}, "--level -99999999999999999999: must be"},
        {{"--game-seconds", "1e400"}, "--game-seconds 1e400: must be"},
        {{"--frame-dt", "1e-400"}, "--frame-dt 1e-400: must be"},
        {{"--seed", "4294967296"}, "--seed 4294967296: must be"},
        {{"--quality", "4294967296"}, "--quality 4294967296: must be"},
        {{"--window", "4294967360x1170"}, "--window 4294967360x1170: must be"},
        {{"--safe-area", "0,0,1e39,10"}, "--safe-area 0,0,1e39,10: must be"},
        {{"--screenshot", dataDir + "/s.png", "--screenshot-frame=1,99999999999999999999"},
         "--screenshot-frame 1,99999999999999999999: must be"},
        // Hex and octal are not numbers here, and a value is quoted short and printable.
        {{"--frames", "0x10"}, "--frames 0x10: must be"},
        {{"--seed", "\x01\x1b[2J" + std::string(100, '9')}, "--seed \\x01\\x1b[2J999"},
    };
    testing_support::RunOptions options;
    // The common arguments set no frame limit, so a bad value that was accepted could leave the
    // game running; this bounds the wait.
    options.timeoutSeconds = 60.0;
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"--headless", "--data-dir", dataDir};
        // Keeps only "--headless": this case brings its own --data-dir, and the option given twice
        // would no longer test the empty value alone.
        if (c.arguments.front() == "--data-dir") arguments.resize(1);
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto result = RunChopper(arguments, options);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_THAT(result.err, HasSubstr(c.message));
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        // Only the last case can trip this, as its value ends in 100 nines while the other numbers
        // have at most 20. Its expected message still wants the first three nines, so the value
        // has to be quoted, but shortened.
        EXPECT_EQ(result.err.find(std::string(50, '9')), std::string::npos)
            << "not cut short: " << result.err;
    }
}

TEST_F(AppTest, BrokenContentExitsTwoNamingTheFileAndPlace) {
    const auto result = RunChopper({"--headless", "--frames", "1", "--data-dir", dataDir, "--content",
                                    CHOPPER_TEST_CONTENT_DIR, "--scene", "BadType"});
    EXPECT_EQ(result.exitCode, 2);
    // The text pins down the file, the path of the object inside it (A/B) and the type name that
    // was not found.
    EXPECT_THAT(result.err, HasSubstr("BadType.json: A/B: unknown component type 'NoSuchThing'"));
}

TEST_F(AppTest, VersionAndHelpExitZero) {
    EXPECT_THAT(RunChopper({"--version"}).out, HasSubstr("chopper "));
    const auto help = RunChopper({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, HasSubstr("--game-seconds"));
    // [^\n]* cannot cross a line break, so the scenes must stand on one line, with Launch and Main
    // side by side and UIGallery after them.
    EXPECT_THAT(help.out, testing::ContainsRegex("first scene: [^\n]*Launch, Main[^\n]*UIGallery"))
        << "the scenes";
    // The slash right after "=" requires the default folder to be printed as an absolute path.
    EXPECT_THAT(help.out, testing::ContainsRegex("--content [^\n]*=/[^\n]*content")) << "its default";
}

// A window is wanted: a display that cannot be opened is an error of its own, and only
// with no display configured at all does the game fall back to its headless demo.
TEST_F(AppTest, AWindowThatCannotOpenExitsOneAndNoDisplayAtAllRunsTheDemo) {
    testing_support::RunOptions options;
    options.timeoutSeconds = 60.0;
    // The other two variables are blanked so that settings of the machine running the test cannot
    // offer another way to a display.
    options.environment = {{"DISPLAY", ":987"}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}};
    const auto broken = RunChopper({"--frames", "3", "--data-dir", dataDir}, options);
    // Checked first, and fatally: a run stopped by the time limit has no exit code of its own
    // worth comparing.
    ASSERT_FALSE(broken.timedOut) << "ran on invisibly";
    EXPECT_EQ(broken.exitCode, 1) << broken.err;
    EXPECT_THAT(broken.err, HasSubstr("cannot open a window on DISPLAY=:987"));
    EXPECT_EQ(std::count(broken.err.begin(), broken.err.end(), '\n'), 1) << broken.err;

    options.environment = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}};
    const auto none = RunChopper({"--frames", "3", "--data-dir", dataDir}, options);
    EXPECT_EQ(none.exitCode, 0) << none.err;
    // The fallback counts as a success, so its notice is looked for in the standard output, while
    // the failure above is looked for in the error output.
    EXPECT_THAT(none.out, HasSubstr("No display found: running a short headless demo instead."));
}

}  // namespace
