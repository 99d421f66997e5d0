// The save store under a real run: progress another program holds at start-up is never
// overwritten, and the player is told the run does not save.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/services/SaveStore.h"
#include "game/save/SaveData.h"
#include "support/RunBinary.h"
#include "support/StoreLock.h"
#include "support/TempDir.h"

namespace {

using testing::HasSubstr;

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(SaveStoreRunTest, ProgressHeldByAnotherProgramAtStartUpIsNeverOverwritten) {
    const testing_support::TempDir temp("chopper-e2e");
    const std::string& dataDir = temp.Path();
    const std::string db = dataDir + "/" + engine::SaveStore::FILE_NAME;
    game::SaveData earlier;
    for (int i = 0; i < 7; ++i)
        earlier.IncrementClearCount();
    earlier.SetStoredCoin(1234);
    ASSERT_TRUE(engine::SaveStore(db).Save("SaveData", earlier));
    const std::string before = engine::SaveStore(db).StoredText("SaveData").value();

    testing_support::StoreLock other(db);
    testing_support::RunOptions options;
    options.timeoutSeconds = 120;
    // Let go once the game has given up reading, so its saves find the store free.
    options.whileRunning = [&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (testing_support::ReadTextFile(dataDir + "/chopper.log").find("could not be read") ==
                   std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        other.Release();
    };
    const auto run = testing_support::RunChopper(
        {"--headless", "--no-render", "--game-seconds", "3", "--data-dir", dataDir}, options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Count(run.err, "'SaveData' could not be read ("), 1) << run.err;
    EXPECT_EQ(Count(run.err, "this run's progress will not be saved"), 1) << run.err;

    engine::SaveStore stored(db);
    EXPECT_EQ(stored.StoredText("SaveData"), before);
    EXPECT_EQ(stored.Keys(), std::vector<std::string>{"SaveData"}) << "nothing moved aside or added";
}

}  // namespace
