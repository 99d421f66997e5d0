// What a headless run leaves in its data folder: the progress record and the analytics
// lines, and how it copes with a damaged database or settings record.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/services/SaveStore.h"
#include "game/save/SaveData.h"
#include "support/RunBinary.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing_support::RunChopper;

// Reads a file as lines without their newlines; a last line lacking one still counts. A file that
// cannot be opened gives an empty list, so callers cannot tell a missing file from an empty one.
std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Each test gets its own data folder, and calls to Play within a test share it, so a second run
// starts from what the first one stored.
class SaveAndAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { dataDir = testing_support::MakeTempDir("chopper-e2e"); }
    void TearDown() override { fs::remove_all(dataDir); }
    testing_support::RunResult Play(std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments = {"--headless", "--game-seconds", "5", "--data-dir", dataDir};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunChopper(arguments);
    }
    std::string dataDir;
};

TEST_F(SaveAndAnalyticsTest, AFirstRunStoresTheInitialRecordAndReportsLevelOneOnce) {
    const auto first = Play({"--send-analytics"});
    ASSERT_EQ(first.exitCode, 0) << first.err;

    // The level's start was reported, so only that flag differs from a fresh record.
    game::SaveData expected;
    // A fresh record has this flag set; the run clears it once the start of level one has been
    // dealt with.
    expected.SetShouldTrackLevelStart(false);
    // The expected record goes through the same store class into a second database, so the two
    // texts can be compared without spelling out the stored format here.
    engine::SaveStore reference(dataDir + "/reference.db");
    reference.Save("SaveData", expected);
    engine::SaveStore stored(dataDir + "/" + engine::SaveStore::FILE_NAME);
    EXPECT_EQ(stored.StoredText("SaveData"), reference.StoredText("SaveData"));

    const std::vector<std::string> once = {R"({"name":"GameStarted","arguments":{"level":"1"}})"};
    EXPECT_EQ(Lines(dataDir + "/analytics.jsonl"), once);
    // This run finds the flag already cleared in the stored record, so the start of level one must
    // not be reported again.
    const auto second = Play({"--send-analytics"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(Lines(dataDir + "/analytics.jsonl"), once);
}

// The flag is cleared even though nothing was sent, so the stored record looks the same with and
// without --send-analytics.
TEST_F(SaveAndAnalyticsTest, ADevelopmentBuildSendsNothingUnlessAsked) {
    ASSERT_EQ(Play().exitCode, 0);
    EXPECT_TRUE(Lines(dataDir + "/analytics.jsonl").empty());
    engine::SaveStore stored(dataDir + "/" + engine::SaveStore::FILE_NAME);
    // A missing record becomes an empty string, which fails the match instead of throwing.
    EXPECT_THAT(stored.StoredText("SaveData").value_or(""), HasSubstr("\"ShouldTrackLevelStart\":false"));
}

TEST_F(SaveAndAnalyticsTest, ADamagedDatabaseIsKeptAsideAndAFreshOneSaves) {
    const std::string text = "not a database, but somebody's precious file of some length";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game starts.
    std::ofstream(dataDir + "/" + engine::SaveStore::FILE_NAME) << text;
    const auto result = Play();
    EXPECT_EQ(result.exitCode, 0);
    std::vector<std::string> aside;
    for (const auto& entry : fs::directory_iterator(dataDir))
        if (entry.path().filename().string().starts_with("save.damaged."))
            aside.push_back(entry.path().string());
    // This has to stop the test, because aside[0] is read below.
    ASSERT_EQ(aside.size(), 1u) << result.err;
    EXPECT_THAT(result.err,
                HasSubstr("cannot be used (file is not a database); it was moved to " + aside[0]));
    EXPECT_EQ(Lines(aside[0]), std::vector<std::string>{text});
    engine::SaveStore stored(dataDir + "/" + engine::SaveStore::FILE_NAME);
    EXPECT_TRUE(stored.HasKey("SaveData")) << "the next run saves again";
}

TEST_F(SaveAndAnalyticsTest, ABrokenOrMissingSettingsRecordStopsTheLaunchNamingIt) {
    const std::string content = dataDir + "/content";
    // The settings are damaged in a copy, which leaves the source content untouched for other
    // tests.
    fs::copy(CHOPPER_SOURCE_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ofstream(content + "/settings/CharacterSetting.json")
        << R"({"type": "CharacterSetting", "_bodyChipHealth": "sturdy"})";
    auto result = Play({"--content", content});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err,
                HasSubstr("CharacterSetting.json: CharacterSetting._bodyChipHealth: expected a number"));

    fs::remove(content + "/settings/SkinSetting.json");
    // The first damaged file is put back, so the missing SkinSetting.json is the only fault left
    // for the second launch to name. The macro has to expand to a string literal, since it is
    // joined to the path by literal concatenation.
    fs::copy_file(CHOPPER_SOURCE_CONTENT_DIR "/settings/CharacterSetting.json",
                  content + "/settings/CharacterSetting.json", fs::copy_options::overwrite_existing);
    result = Play({"--content", content});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr("settings/SkinSetting.json: missing"));
}

}  // namespace
