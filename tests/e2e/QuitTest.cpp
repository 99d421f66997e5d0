// Every way out of the game is its quit, and the quit saves exactly once: a signal to a
// headless run, the window's close button or Escape, and a failure that escapes the run.
#include <gmock/gmock.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "XFocus.h"
#include "engine/services/SaveStore.h"
#include "support/RunBinary.h"
#include "support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing_support::ReadTextFile;
using testing_support::RunChopper;

constexpr const char* SAVED = "SaveDataManager: Save Data";

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Waits until the first level has started (runs with --send-analytics report it), so
// what follows reaches a running game whose record differs from the stored one.
void WaitUntilPlaying(const std::string& dataDir) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ReadTextFile(dataDir + "/analytics.jsonl").find("GameStarted") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

// The record in the store is the one the run held: its level start was reported, so the
// next launch must not report it again.
void ExpectTheRunsRecordStored(const std::string& dataDir) {
    engine::SaveStore stored(dataDir + "/" + engine::SaveStore::FILE_NAME);
    EXPECT_THAT(stored.StoredText("SaveData").value_or("nothing stored"),
                HasSubstr("\"ShouldTrackLevelStart\":false"));
}

class QuitTest : public ::testing::Test {
protected:
    void SetUp() override { dataDir = testing_support::MakeTempDir("chopper-quit"); }
    void TearDown() override { fs::remove_all(dataDir); }
    std::string dataDir;
};

TEST_F(QuitTest, SigintAndSigtermEndAHeadlessRunWithOneSave) {
    for (const int signal : {SIGINT, SIGTERM}) {
        fs::remove_all(dataDir);
        testing_support::RunOptions options;
        options.timeoutSeconds = 60.0;
        options.withProcess = [&](int processId) {
            WaitUntilPlaying(dataDir);
            kill(processId, signal);
        };
        const auto result = RunChopper({"--headless", "--send-analytics", "--data-dir", dataDir},
                                       options);  // no limit of its own
        ASSERT_FALSE(result.timedOut) << "signal " << signal << " did not end the run";
        EXPECT_EQ(result.exitCode, 0) << signal << ": " << result.err;
        EXPECT_THAT(result.out, HasSubstr(" frames, ")) << "the summary line";
        EXPECT_EQ(Count(ReadTextFile(dataDir + "/chopper.log"), SAVED), 1) << signal;
        ExpectTheRunsRecordStored(dataDir);
    }
}

TEST_F(QuitTest, ClosingTheWindowOrPressingEscapeQuitsWithOneSave) {
    const testing_support::VirtualDisplay display(720, 1400);
    if (!display.Started()) GTEST_SKIP() << "no X server for a window: " << display.Error();
    using Action = bool (*)(const std::string&, const std::string&, double);
    for (const auto& [name, action] : {std::pair<const char*, Action>{"close", e2e_support::CloseWindow},
                                       {"Escape", e2e_support::PressEscape}}) {
        fs::remove_all(dataDir);
        bool sent = false;
        testing_support::RunOptions options;
        options.environment = {{"DISPLAY", display.Name()}, {"SDL_VIDEODRIVER", "x11"}};
        options.timeoutSeconds = 60.0;
        options.whileRunning = [&] {
            WaitUntilPlaying(dataDir);
            sent = action(display.Name(), "Chopper", 20.0);
        };
        const auto result = RunChopper({"--window", "90x195", "--send-analytics", "--data-dir", dataDir},
                                       options);  // no limit of its own
        ASSERT_TRUE(sent) << name << ": the game's window never showed";
        ASSERT_FALSE(result.timedOut) << name << " did not end the run";
        EXPECT_EQ(result.exitCode, 0) << name << ": " << result.err;
        EXPECT_EQ(Count(ReadTextFile(dataDir + "/chopper.log"), SAVED), 1) << name;
        ExpectTheRunsRecordStored(dataDir);
    }
}

// A scene that cannot be read, found only when the launch moves on to it: the run stops
// with exit 2 and one line, and the progress held so far is saved on the way out.
TEST_F(QuitTest, AFailureThatEscapesTheRunStillSavesOnceAndExitsTwo) {
    const std::string content = dataDir + "/content";
    fs::copy(CHOPPER_SOURCE_CONTENT_DIR, content, fs::copy_options::recursive);
    const struct {
        const char* file;
        const char* broken;
    } cases[] = {
        // A number past a double's range, in a file read outside the scene loader.
        {"localization/English.json", R"({"_terms": {"Generic/Level": 1e400}})"},
        {"scenes/Main.json", R"({"objects": [ { "name": 5 } ]})"},
        {"scenes/Main.json", R"({"objects": [ { "name": "A", )"},
    };
    for (const auto& [file, broken] : cases) {
        fs::remove(dataDir + "/chopper.log");
        std::ofstream(content + "/" + file) << broken;
        testing_support::RunOptions options;
        options.timeoutSeconds = 60.0;
        const auto result = RunChopper(
            {"--headless", "--frames", "30", "--data-dir", dataDir, "--content", content}, options);
        EXPECT_EQ(result.exitCode, 2) << broken << "\n" << result.err;
        EXPECT_THAT(result.err, HasSubstr(std::string(file) + ": ")) << broken;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(Count(ReadTextFile(dataDir + "/chopper.log"), SAVED), 1) << broken;
        engine::SaveStore stored(dataDir + "/" + engine::SaveStore::FILE_NAME);
        EXPECT_TRUE(stored.StoredText("SaveData").has_value()) << broken;
        fs::copy_file(std::string(CHOPPER_SOURCE_CONTENT_DIR) + "/" + file, content + "/" + file,
                      fs::copy_options::overwrite_existing);
    }
}

}  // namespace
